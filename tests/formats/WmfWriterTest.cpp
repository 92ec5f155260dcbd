/*
 * Checks the placeable metafile writer by reading its bytes back: field by field, by replaying
 * them beside the enhanced metafile of the same drawing, and through the separate program wmf2svg.
 * The header, comparison and wmf2svg tests share one recorded graph and its bytes, which stay
 * constant. The clipping tests record small canvases of their own, with coordinates beyond 16
 * bits, and look at what is left after the cut. The wmf2svg test needs that program installed and
 * fails without it.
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
#include <map>

namespace {

using formats::MetafileCanvas;

using namespace wmf;

// Built on first use and then shared, so the tests can run alone or in any order.
const MetafileCanvas& graph() {
    static const MetafileCanvas canvas = recordedGraph();
    return canvas;
}

const QByteArray& graphFile() {
    static const QByteArray file = formats::placeableMetafileBytes(graph());
    return file;
}

// Fields are little-endian: 3636 is 0x0E34, stored as 34 0e. The words that are not zero are cdd7,
// 9ac6, 0e34, 02f4 and 0060; their XOR is 5bb1, stored as b1 5b.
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
    // The indexing below needs three setup records and a closing one.
    ASSERT_GE(records.size(), 4u);
    const int metaHeader = PlaceableHeaderBytes;
    EXPECT_EQ(readU16(file, metaHeader + header::mtType), 1) << "a metafile in memory";
    EXPECT_EQ(readU16(file, metaHeader + header::mtHeaderSize), 9) << "header words";
    EXPECT_EQ(readU16(file, metaHeader + header::mtVersion), 0x0300);
    // The size counts words and leaves out the placeable header.
    EXPECT_EQ(readU32(file, metaHeader + header::mtSize),
              std::uint32_t(file.size() - metaHeader) / 2);
    // The table must hold as many objects as are alive at once, not as many as are created,
    // because deleted slots are used again.
    EXPECT_EQ(readU16(file, metaHeader + header::mtNoObjects), playWmf(file).peakObjects);
    const auto largest = std::max_element(
        records.begin(), records.end(),
        [](const WmfRecord& a, const WmfRecord& b) { return a.words() < b.words(); });
    EXPECT_EQ(readU32(file, metaHeader + header::mtMaxRecord), largest->words());
    EXPECT_EQ(readU16(file, metaHeader + header::mtNoParameters), 0);

    EXPECT_EQ(records[0].function, SetMapMode);
    EXPECT_EQ(records[0].i16(setMapMode::MapMode), 8) << "anisotropic";
    EXPECT_EQ(records[1].function, SetWindowOrg);
    EXPECT_EQ(std::pair(records[1].i16(pointRecord::Y), records[1].i16(pointRecord::X)),
              (std::pair<short, short>(0, 0)));
    EXPECT_EQ(records[2].function, SetWindowExt);
    EXPECT_EQ(std::pair(records[2].i16(pointRecord::Y), records[2].i16(pointRecord::X)),
              (std::pair<short, short>(756, 3636)));
    EXPECT_EQ(records.back().function, Eof);
    EXPECT_EQ(records.back().words(), 3u);
    EXPECT_EQ(std::count_if(records.begin(), records.end(),
                            [](const WmfRecord& r) { return r.function == Eof; }),
              1);
}

// The enhanced metafile's drawing is checked in full; within 16 bits both formats draw
// the same.
TEST(PlaceableMetafile, DrawsWhatTheEnhancedMetafileDraws) {
    const PlayedPicture wmf = playWmf(graphFile());
    const PlayedPicture emf = playEmf(formats::enhancedMetafileBytes(graph()));
    // Two empty pictures would compare equal, so lines and texts must be present first.
    ASSERT_FALSE(wmf.lines.empty());
    ASSERT_FALSE(wmf.texts.empty());
    EXPECT_EQ(wmf.rectangles, emf.rectangles);
    EXPECT_EQ(wmf.lines, emf.lines);
    EXPECT_EQ(wmf.texts, emf.texts);
}

const PlayedPen Pen{false, 8, 0};

struct Point {
    int x;
    int y;
};

struct ClippingCase {
    // Becomes part of the test's name, so it must consist of letters, digits and underscores, with
    // no two alike.
    const char* name;
    // A move to the first point, then lines to the others.
    std::vector<Point> path;
    std::vector<PlayedLine> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
// bytes.
void PrintTo(const ClippingCase& c, std::ostream* out) {
    *out << c.name;
}

class PlaceableMetafileClipping : public ::testing::TestWithParam<ClippingCase> {};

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

// In GoingOnAfterACut the second line runs from 0,-50000 to 10,0 and meets y = -32768 at x = 10 *
// 17232 / 50000 = 3.4, hence 3. Starting from the cut at 0,-32768 would give x = 0.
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

// Edges beyond the range are pulled to its limits: left -50000 to -32768 and bottom 70000 to
// 32767, while 10 and 100 stay. Text is not moved to the limit but dropped whole; the near text
// shows that what comes after it still gets through.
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
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::map<QString, int> counts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            ++counts[xml.name().toString()];
    }
    // atEnd() is also true after a parse error, so without this check a broken file would just
    // give a short count.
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
        // readElementText() reads up to the end tag, so the loop resumes after the element.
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
    platform::savePictureFile(wmf, graphFile());

    QProcess reader;
    reader.start("wmf2svg", {"-o", svg, wmf});
    ASSERT_TRUE(reader.waitForStarted())
        << "wmf2svg is missing: scripts/install-deps installs libwmf-bin";
    // The SVG can be read once the process has ended, and the exit code means nothing before that.
    ASSERT_TRUE(reader.waitForFinished());
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();

    // at() throws for an absent element, so a kind that is missing altogether fails the test too.
    const std::map<QString, int> elements = svgElements(svg);
    EXPECT_EQ(elements.at("rect"), 3);
    EXPECT_EQ(elements.at("line"), 24 + 4);
    // The reader places each character by its advance, one element each.
    EXPECT_EQ(svgText(svg), "Foxes0100200300400500Rabbits0100200300400500(x 1000)");
}

} // namespace
