/*
 * Checks the enhanced metafile writer by reading its bytes back in two ways: as raw records, for
 * sizes, counts and header fields, and as a played picture, for the lines, rectangles and texts a
 * reader would draw. The recorded graph is the input of the first four tests. The other three
 * record a few operations on a small canvas of their own, to pin down one behaviour each.
 */
#include "GraphRecording.h"
#include "formats/EmfReader.h"

#include "formats/EmfWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using formats::MetafileCanvas;

using namespace emf;

// Red stands in the lowest byte and blue in the highest of the three: the grid's 0xFFBBAA is red
// AA, green BB, blue FF.
constexpr std::uint32_t BackgroundColor = 0xFFFEF8;
constexpr std::uint32_t PlotAreaColor = 0xFFF5EE;
constexpr std::uint32_t GridColor = 0xFFBBAA;
constexpr std::uint32_t BorderColor = 0xAA7766;
constexpr std::uint32_t Maroon = 0x000080;
constexpr std::uint32_t Blue = 0xFF0000;

const QByteArray& graphFile() {
    static const QByteArray file = formats::enhancedMetafileBytes(recordedGraph());
    return file;
}

// The records of the type whose first field, just after iType and nSize, holds the value.
long countOf(const std::vector<EmfRecord>& records, std::uint32_t type, std::uint32_t parameter) {
    // The type is compared first, so that the field is read only from records of the wanted type;
    // a record may be as short as 8 bytes, with nothing at offset 8.
    return std::count_if(records.begin(), records.end(), [&](const EmfRecord& r) {
        return r.type == type && r.u32(emr::size) == parameter;
    });
}

long countOf(const std::vector<EmfRecord>& records, std::uint32_t type) {
    return std::count_if(records.begin(), records.end(),
                         [&](const EmfRecord& r) { return r.type == type; });
}

TEST(EnhancedMetafile, RecordsFillTheFileAndTheHeaderCountsThem) {
    const QByteArray& file = graphFile();
    const std::vector<EmfRecord> records = emfRecords(file);
    ASSERT_GE(records.size(), 2u);
    const EmfRecord& header = records.front();
    EXPECT_EQ(header.type, Header);
    EXPECT_EQ(header.bytes.size(), emf::header::size);
    EXPECT_EQ(header.u32(emf::header::nBytes), std::uint32_t(file.size()));
    EXPECT_EQ(header.u32(emf::header::nRecords), records.size());
    EXPECT_EQ(records.back().type, Eof);
    EXPECT_EQ(records.back().bytes.size(), eof::size);
    EXPECT_EQ(records.back().u32(eof::nSizeLast), std::uint32_t(eof::size))
        << "the end record repeats its size last";
    EXPECT_EQ(countOf(records, Header), 1);
    EXPECT_EQ(countOf(records, Eof), 1);
    // Handle 0 stands for the metafile: the table holds one more than the objects alive.
    EXPECT_EQ(readU16(header.bytes, emf::header::nHandles), playEmf(file).peakObjects + 1);
}

TEST(EnhancedMetafile, HeaderFramesThePictureAt96DotsPerInch) {
    const EmfRecord header = emfRecords(graphFile()).front();
    std::vector<std::int32_t> boundsAndFrame;
    // The bounds include their last unit, hence 3635 and 755 for a picture of 3636 x 756; the
    // frame is in hundredths of a millimetre.
    for (const int rectangle : {emf::header::rclBounds, emf::header::rclFrame}) {
        for (const int edge : {rectl::left, rectl::top, rectl::right, rectl::bottom})
            boundsAndFrame.push_back(header.i32(rectangle + edge));
    }
    // 3636 x 756 units at 96 per inch are 96202.5 x 20002.5 hundredths of a millimetre,
    // rounded half to even.
    EXPECT_EQ(boundsAndFrame, (std::vector<std::int32_t>{0, 0, 3635, 755, 0, 0, 96202, 20002}));
    EXPECT_EQ(header.bytes.mid(emf::header::dSignature, 4), QByteArray(" EMF"));
    EXPECT_EQ(header.u32(emf::header::nVersion), 0x10000u);
    EXPECT_EQ(header.u32(emf::header::nDescription), 0u);
    EXPECT_EQ(header.u32(emf::header::offDescription), 0u);
    EXPECT_EQ(header.u32(emf::header::nPalEntries), 0u);
    for (const int axis : {sizel::cx, sizel::cy}) {
        const std::int64_t pixels = header.i32(emf::header::szlDevice + axis);
        const std::int64_t millimetres = header.i32(emf::header::szlMillimeters + axis);
        // At 96 dpi, 960 pixels span 10 inches or 254 millimetres, so the cross products below
        // must match exactly, with no division to round. Two zeros would match as well, hence this
        // check.
        EXPECT_GT(pixels, 0);
        EXPECT_EQ(millimetres * 960, pixels * 254) << "a 96 dpi reference device";
        EXPECT_EQ(header.i32(emf::header::szlMicrometers + axis), millimetres * 1000);
    }
}

TEST(EnhancedMetafile, DrawsTheGraphFramePensAndCurves) {
    const PlayedPicture picture = playEmf(graphFile());

    const PlayedPen none{true, 0, 0};
    // In drawing order: the whole picture, the plot area's fill, then its border with a null
    // brush, which leaves the fill visible.
    EXPECT_EQ(picture.rectangles,
              (std::vector<PlayedRectangle>{{0, 0, 3636, 756, none, BackgroundColor},
                                            {228, 16, 3428, 736, none, PlotAreaColor},
                                            {228, 16, 3428, 736, {false, 8, BorderColor}, {}}}));

    ASSERT_EQ(picture.lines.size(), 24u + 4u);
    const PlayedPen grid{false, 4, GridColor};
    EXPECT_EQ(picture.lines.front(), (PlayedLine{388, 16, 388, 736, grid}));
    // Steps of 160 from 228 to 3428 leave 19 inner verticals, and steps of 120 from 16 to 736
    // leave 5 horizontals: 24 grid lines, with the first horizontal at index 19.
    EXPECT_EQ(picture.lines[19], (PlayedLine{228, 136, 3428, 136, grid}));
    EXPECT_TRUE(std::all_of(picture.lines.begin(), picture.lines.begin() + 24,
                            [&](const PlayedLine& line) { return line.pen == grid; }));
    // The segments ending at records 40 and 80: 90000 rabbits at y 624, 200 foxes at 492.
    const PlayedPen rabbits{false, 8, Blue};
    const PlayedPen foxes{false, 8, Maroon};
    // The two pens alternate because the curves advance together, step by step; 40 records move x
    // by 4 units, one pixel of the unscaled picture.
    EXPECT_EQ(std::vector<PlayedLine>(picture.lines.begin() + 24, picture.lines.end()),
              (std::vector<PlayedLine>{{228, 624, 232, 624, rabbits},
                                       {228, 492, 232, 492, foxes},
                                       {232, 624, 236, 624, rabbits},
                                       {232, 492, 236, 492, foxes}}));
}

TEST(EnhancedMetafile, WritesTheScalesInTheNamedTypeface) {
    const PlayedPicture picture = playEmf(graphFile());
    ASSERT_EQ(picture.texts.size(), 15u);
    const PlayedFont font{"times new roman", -43};
    for (const PlayedText& text : picture.texts) {
        EXPECT_EQ(text.font, font) << text;
        EXPECT_FALSE(text.background) << text;
        EXPECT_EQ(text.advances.size(), std::size_t(text.text.size())) << text;
    }
    const PlayedText& title = picture.texts.front();
    EXPECT_EQ(title.text, "Foxes");
    EXPECT_EQ(std::pair(title.x, title.y), std::pair(48, 8));
    EXPECT_EQ(title.color, Maroon);
    EXPECT_EQ(picture.texts.back().text, "(x 1000)");
    EXPECT_EQ(picture.texts.back().color, Blue);
    // The fox scale's labels end flush at x 208.
    for (int i = 1; i <= 6; ++i) {
        // A label ends at its x plus the sum of its advances, so this ties its position to the
        // widths the file gives a reader.
        const PlayedText& label = picture.texts[std::size_t(i)];
        EXPECT_EQ(label.x + std::accumulate(label.advances.begin(), label.advances.end(), 0), 208)
            << label;
    }
}

TEST(EnhancedMetafile, KeepsCoordinatesBeyondSixteenBits) {
    MetafileCanvas canvas(400, 300, "times new roman");
    canvas.setPenWidth(8);
    canvas.MoveTo(100, 100);
    // Far below -32768, the least a 16-bit coordinate can hold, and it must come back uncut. No
    // pen colour was set, so the pen is expected with colour 0, black.
    canvas.LineTo(100, -46000000);
    EXPECT_EQ(playEmf(formats::enhancedMetafileBytes(canvas)).lines,
              (std::vector<PlayedLine>{{100, 100, 100, -46000000, {false, 8, 0}}}));
}

TEST(EnhancedMetafile, CreatesAndSelectsObjectsOnlyWhenTheDrawingChangesThem) {
    MetafileCanvas canvas(400, 300, "times new roman");
    canvas.setPenWidth(4);
    for (int i = 0; i < 3; ++i) {
        canvas.MoveTo(0, i);
        canvas.LineTo(100, i);
    }
    // Blue gives way to black before anything is drawn, so no blue pen may be created and the next
    // line still uses the first pen.
    canvas.setPenColor(platform::clBlue);
    canvas.setPenColor(platform::clBlack);
    canvas.LineTo(0, 0);
    canvas.setPenStyle(platform::PenStyle::Clear);
    canvas.Rectangle(0, 0, 10, 10);
    // The width of a clear pen makes no difference, so this must not select the null pen a second
    // time.
    canvas.setPenWidth(9);
    canvas.Rectangle(0, 0, 20, 20);
    canvas.TextOut(0, 0, "a");
    canvas.TextOut(0, 20, "b");

    const std::vector<EmfRecord> records = emfRecords(formats::enhancedMetafileBytes(canvas));
    // Four lines share one solid pen, both rectangles one brush, and both texts one font and one
    // colour setting.
    EXPECT_EQ(countOf(records, CreatePen), 1);
    EXPECT_EQ(countOf(records, SelectObject, NullPen), 1);
    EXPECT_EQ(countOf(records, CreateBrushIndirect), 1);
    EXPECT_EQ(countOf(records, ExtCreateFontIndirectW), 1);
    EXPECT_EQ(countOf(records, SetTextColor), 1);
}

TEST(EnhancedMetafile, WritesTextOnASolidBrushOverItsColour) {
    MetafileCanvas canvas(400, 300, "times new roman");
    canvas.setBrushColor(platform::clGreen);
    canvas.TextOut(5, 6, "0");
    const PlayedPicture picture = playEmf(formats::enhancedMetafileBytes(canvas));
    ASSERT_EQ(picture.texts.size(), 1u);
    // The graph's texts come back with no background; a solid brush must give the text one, in the
    // brush's colour.
    EXPECT_EQ(picture.texts.front().background, platform::clGreen);
}

} // namespace
