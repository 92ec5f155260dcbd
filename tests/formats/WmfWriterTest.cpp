/*
 * Records a graph and a few small drawings on a MetafileCanvas, turns them into placeable metafile
 * bytes and checks those field by field, by playing the records back, and by running wmf2svg on
 * them. The graph and its file are built once and shared, so the test that changes bytes works on
 * copies. Playback gives a PlayedPicture, which is compared with fixed values or with what the
 * enhanced metafile plays. The small drawings probe coordinates that don't fit in 16 bits.
 */
#include "GraphRecording.h"
#include "formats/EmfReader.h"
#include "formats/WmfReader.h"

#include "formats/EmfWriter.h"
#include "formats/WmfWriter.h"
#include "platform/SafeFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using formats::MetafileCanvas;

using namespace wmf;

// The static is built on the first call, whichever test makes it, and is const so that no test can
// change the picture for the next.
const MetafileCanvas& graph() {
    static const MetafileCanvas canvas = recordedGraph();
    return canvas;
}

const QByteArray& graphFile() {
    static const QByteArray file = formats::placeableMetafileBytes(graph());
    return file;
}

// Words are stored low byte first: 340e is 0x0E34, or 3636, and f402 is 0x02F4, or 756. The
// checksum runs 0xCDD7 ^ 0x9AC6 = 0x5711, then ^ 0x0E34 = 0x5925, ^ 0x02F4 = 0x5BD1, ^ 0x0060 =
// 0x5BB1, stored as b15b; the zero words change nothing.
TEST(PlaceableMetafile, PlaceableHeaderGivesThePictureAt96UnitsPerInch) {
    // Key, HWmf, BoundingBox 0, 0, 3636, 756, Inch 96, Reserved, and Checksum: the XOR of
    // the ten words before it.
    const QByteArray expected = QByteArray::fromHex("d7cdc69a 0000 0000 0000 340e f402 6000 "
                                                    "00000000 b15b");
    EXPECT_EQ(graphFile().left(PlaceableHeaderBytes).toHex(' '), expected.toHex(' '));
}

TEST(PlaceableMetafile, RecordsFillTheFileAndTheHeaderCountsThem) {
    const QByteArray& file = graphFile();
    const std::vector<WmfRecord> records = wmfRecords(file);
    // The first three records are read by index and the last by back(), so a shorter list has to
    // stop the test here.
    ASSERT_GE(records.size(), 4u);
    EXPECT_EQ(wmfHeaderFaults(file, playWmf(file)), std::vector<std::string>{});
    const int metaHeader = PlaceableHeaderBytes;
    EXPECT_EQ(readU16(file, metaHeader + header::mtType), 1) << "a metafile in memory";
    EXPECT_EQ(readU16(file, metaHeader + header::mtVersion), 0x0300);

    EXPECT_EQ(records[0].function, SetMapMode);
    EXPECT_EQ(records[0].i16(setMapMode::MapMode), 8) << "anisotropic";
    EXPECT_EQ(records[1].function, SetWindowOrg);
    // These records hold Y before X, so the pairs are (y, x) and the extent below reads 756, 3636,
    // height first.
    EXPECT_EQ(std::pair(records[1].i16(pointRecord::Y), records[1].i16(pointRecord::X)),
              (std::pair<short, short>(0, 0)));
    EXPECT_EQ(records[2].function, SetWindowExt);
    EXPECT_EQ(std::pair(records[2].i16(pointRecord::Y), records[2].i16(pointRecord::X)),
              (std::pair<short, short>(756, 3636)));
    // Three words are the six bytes before rdParm: two words of size and one of function.
    EXPECT_EQ(records.back().words(), 3u) << "the end of file has no parameters";
}

// The header check the tests and the fuzzer share finds each rule a file breaks, and only
// those: one field of the graph's file changed at a time.
TEST(PlaceableMetafile, HeaderCheckNamesEachBrokenRule) {
    using Change = std::function<void(QByteArray&)>;
    // Both helpers capture by value, because the function they return runs after their own
    // parameters are gone.
    const auto addToByte = [](int offset, int amount) -> Change {
        return [=](QByteArray& file) { file[offset] = char(file[offset] + amount); };
    };
    // Writes the low byte first, the order readU16 is expected to read.
    const auto setWord = [](int offset, std::uint16_t value) -> Change {
        return [=](QByteArray& file) {
            file[offset] = char(value & 0xFF);
            file[offset + 1] = char(value >> 8);
        };
    };
    constexpr int metaHeader = PlaceableHeaderBytes;
    constexpr int firstRecord = PlaceableHeaderBytes + MetaHeaderBytes;
    // The end of file, three words long.
    const int lastRecord = int(graphFile().size()) - 6;
    // The fields stand in the order wmfHeaderFaults reports them, since the lists are compared
    // whole. The changed file is also played, so a change must leave its records playable: the
    // object count is raised, because lowering it could make the object table fuller than the
    // header says. The right edge is the bounding box's third word, hence the offset of 4.
    const struct {
        const char* what;
        Change change;
        std::vector<std::string> fields;
    } cases[] = {
        // The checksum covers the ten words before it.
        {"key", addToByte(placeable::Key, 1), {"Key", "Checksum"}},
        {"handle", addToByte(placeable::HWmf, 1), {"HWmf", "Checksum"}},
        {"right edge onto the left one",
         setWord(placeable::BoundingBox + 4, 0),
         {"BoundingBox", "Checksum"}},
        {"no resolution", setWord(placeable::Inch, 0), {"Inch", "Checksum"}},
        {"reserved", addToByte(placeable::Reserved + 3, 1), {"Reserved", "Checksum"}},
        {"checksum", addToByte(placeable::Checksum, 1), {"Checksum"}},
        {"type", setWord(metaHeader + header::mtType, 3), {"mtType"}},
        {"header size", addToByte(metaHeader + header::mtHeaderSize, 1), {"mtHeaderSize"}},
        {"version", setWord(metaHeader + header::mtVersion, 0x0200), {"mtVersion"}},
        {"size", addToByte(metaHeader + header::mtSize, 1), {"mtSize"}},
        {"object count", addToByte(metaHeader + header::mtNoObjects, 1), {"mtNoObjects"}},
        {"largest record", addToByte(metaHeader + header::mtMaxRecord, 1), {"mtMaxRecord"}},
        {"parameters", addToByte(metaHeader + header::mtNoParameters, 1), {"mtNoParameters"}},
        // A record that changes nothing.
        {"end of file made another record",
         setWord(lastRecord + record::rdFunction, SetMapMode),
         {"Eof"}},
        {"first record made an end of file",
         setWord(firstRecord + record::rdFunction, Eof),
         {"Eof"}},
    };
    for (const auto& c : cases) {
        // A new copy for each case keeps the changes from adding up.
        QByteArray file = graphFile();
        c.change(file);
        std::vector<std::string> fields;
        // Only the name before the first space is kept, so the rest of a line can be reworded
        // without touching the cases.
        for (const std::string& fault : wmfHeaderFaults(file, playWmf(file)))
            fields.push_back(fault.substr(0, fault.find(' ')));
        EXPECT_EQ(fields, c.fields) << c.what;
    }
}

// The enhanced metafile's drawing is checked in full; within 16 bits both formats draw
// the same.
TEST(PlaceableMetafile, DrawsWhatTheEnhancedMetafileDraws) {
    const PlayedPicture wmf = playWmf(graphFile());
    const PlayedPicture emf = playEmf(formats::enhancedMetafileBytes(graph()));
    // Two empty lists would compare equal, so the lines and texts must first be shown to be there.
    ASSERT_FALSE(wmf.lines.empty());
    ASSERT_FALSE(wmf.texts.empty());
    EXPECT_EQ(wmf.rectangles, emf.rectangles);
    EXPECT_EQ(wmf.lines, emf.lines);
    EXPECT_EQ(wmf.texts, emf.texts);
}

// The pen expected on each clipped line. Its 8 is the width the clipping test sets on its canvas,
// so the two must change together.
const PlayedPen Pen{false, 8, 0};

struct Point {
    int x;
    int y;
};

struct ClippingCase {
    const char* name;
    // A move to the first point, then lines to the others.
    std::vector<Point> path;
    // In drawing order, each line as its start, its end and its pen; empty when nothing of the
    // path is within range.
    std::vector<PlayedLine> expected;
};

// GoogleTest finds this by its name and argument type and uses it to show the case in failure
// messages.
void PrintTo(const ClippingCase& c, std::ostream* out) {
    *out << c.name;
}

class PlaceableMetafileClipping : public ::testing::TestWithParam<ClippingCase> {};

// The path needs at least one point, as front() is read unchecked. Beyond the lines played back,
// the LineTo records are counted, so a line wholly out of range must leave no record at all.
TEST_P(PlaceableMetafileClipping, CutsLinesAtTheEdgeOfTheSixteenBitRange) {
    MetafileCanvas canvas(400, 300, "times new roman");
    canvas.setPenWidth(8);
    const std::vector<Point>& path = GetParam().path;
    canvas.MoveTo(path.front().x, path.front().y);
    for (auto point = path.begin() + 1; point != path.end(); ++point)
        canvas.LineTo(point->x, point->y);

    const QByteArray file = formats::placeableMetafileBytes(canvas);
    const std::vector<PlayedLine>& expected = GetParam().expected;
    EXPECT_EQ(playWmf(file).lines, expected);
    const std::vector<WmfRecord> records = wmfRecords(file);
    EXPECT_EQ(std::count_if(records.begin(), records.end(),
                            [](const WmfRecord& r) { return r.function == LineTo; }),
              long(expected.size()));
}

// In the last case the second line runs from (0, -50000) to (10, 0). It reaches y = -32768 after
// 17232 of its 50000 units, at x = 10 * 0.34464 = 3.4, rounded to 3. The closing lambda makes each
// case's name part of its test's name, so names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Lines, PlaceableMetafileClipping,
    ::testing::Values(
        ClippingCase{"Inside", {{100, 100}, {3000, 700}}, {{100, 100, 3000, 700, Pen}}},
        ClippingCase{
            "LeavingAcrossTheTop", {{100, 100}, {100, -46000000}}, {{100, 100, 100, -32768, Pen}}},
        ClippingCase{
            "EnteringAcrossTheTop", {{100, -46000000}, {100, 100}}, {{100, -32768, 100, 100, Pen}}},
        ClippingCase{"Outside", {{100, -40000000}, {200, -46000000}}, {}},
        // The second line starts where the drawing's pen is, not where the first was cut.
        ClippingCase{"GoingOnAfterACut",
                     {{0, 0}, {0, -50000}, {10, 0}},
                     {{0, 0, 0, -32768, Pen}, {3, -32768, 10, 0, Pen}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A rectangle's edges are each moved to the nearest 16-bit value, -50000 to -32768 and 70000 to
// 32767, while edges within range stay put. Text can't be cut that way, so one placed at y =
// -40000 is dropped whole.
TEST(PlaceableMetafile, CutsRectanglesAndLeavesOutTextBeyondSixteenBits) {
    MetafileCanvas canvas(400, 300, "times new roman");
    canvas.Rectangle(-50000, 10, 100, 70000);
    canvas.TextOut(10, -40000, "far");
    canvas.TextOut(10, 20, "near");
    const PlayedPicture picture = playWmf(formats::placeableMetafileBytes(canvas));
    ASSERT_EQ(picture.rectangles.size(), 1u);
    const PlayedRectangle& cut = picture.rectangles.front();
    EXPECT_EQ(std::vector<int>({cut.left, cut.top, cut.right, cut.bottom}),
              std::vector<int>({-32768, 10, 100, 32767}));
    ASSERT_EQ(picture.texts.size(), 1u);
    EXPECT_EQ(picture.texts.front().text, "near");
}

// The count of each element wmf2svg writes for the graph.
std::map<QString, int> svgElements(const QString& path) {
    QFile file(path);
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and so
    // need a void function.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::map<QString, int> counts;
    QXmlStreamReader xml(&file);
    // atEnd() also turns true on a parse error, so the loop stops on broken XML and hasError()
    // afterwards tells the two endings apart.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            ++counts[xml.name().toString()];
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return counts;
}

// The text wmf2svg writes, all elements' in order.
QString svgText(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QString text;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // readElementText() moves the reader on to the element's end tag. By default a child
        // element inside the text is an error, which ends the loop with the text read so far.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
            text += xml.readElementText();
    }
    return text;
}

TEST(PlaceableMetafile, ReadsBackInAnIndependentReader) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString wmf = dir.filePath("graph.wmf");
    const QString svg = dir.filePath("graph.svg");
    platform::saveWholeFile(wmf, graphFile());

    QProcess reader;
    reader.start("wmf2svg", {"-o", svg, wmf});
    ASSERT_TRUE(reader.waitForStarted())
        << "wmf2svg is missing: scripts/install-deps installs libwmf-bin";
    // Waits 30 seconds at most, Qt's default, so a reader that hangs fails the test instead of
    // blocking it.
    ASSERT_TRUE(reader.waitForFinished());
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();

    const std::map<QString, int> elements = svgElements(svg);
    // at() throws when wmf2svg wrote no such element, which GoogleTest reports as a failure. Three
    // rectangles and 24 grid lines are also what GraphDrawingTest expects of DrawGraphFrame.
    EXPECT_EQ(elements.at("rect"), 3);
    EXPECT_EQ(elements.at("line"), 24 + 4);
    // The reader places each character by its advance, one element each.
    EXPECT_EQ(svgText(svg), "Foxes0100200300400500Rabbits0100200300400500(x 1000)");
}

} // namespace
