/*
 * Checks the graph's drawing at two levels: as the exact list of calls a RecordingCanvas receives,
 * and as pixels on a RasterCanvas. DrawGraphFrame paints the background, grid and labels, and
 * PlotStepSegment adds one column of both curves for every 40 steps of a PopulationLog. The y
 * functions are also tested alone, for rounding and for values far off the picture. Scale 1 is the
 * screen and scale 4 the metafile.
 */
#include "graph/GraphDrawing.h"
#include "platform/Errors.h"
#include "platform/RasterCanvas.h"
#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Calls = std::vector<std::string>;

// Gives every log entry the same values, rabbits before foxes, so both curves are level and a
// segment's two ends share one y.
std::unique_ptr<PopulationLog> logWith(double rabbits, double foxes) {
    auto log = std::make_unique<PopulationLog>();
    log->fill({0, rabbits, foxes});
    return log;
}

// A column is drawn only when its last step is reached. Zero has no step before it, -40 and -80
// are multiples but not positive, and 31999 is one step short of the last column.
TEST(PlotStepSegment, IndicesThatAreNoPositiveMultipleOf40DrawNothing) {
    const auto log = logWith(90000, 200);
    for (int index : {0, 1, 39, -40, -1, -80, 41, 79, 121, 31999}) {
        RecordingCanvas canvas;
        PlotStepSegment(index, canvas, 1, *log);
        EXPECT_TRUE(canvas.calls.empty()) << "index " << index;
    }
}

// Step 40 ends the first column, from x = 57 to 58. A fox takes 0.3 units of height and a thousand
// rabbits the same, up from the base line at 183: 90000 rabbits give 183 - 27 = 156 and 200 foxes
// 183 - 60 = 123. Scale 4 multiplies places and pen width alike.
TEST(PlotStepSegment, FirstSegmentFromTheDefaultStartAtBothScales) {
    const auto log = logWith(90000, 200);
    RecordingCanvas screen;
    PlotStepSegment(40, screen, 1, *log);
    EXPECT_EQ(screen.calls,
              (Calls{"PenWidth 2", "PenColor FF0000", "MoveTo 57,156", "LineTo 58,156",
                     "PenColor 000080", "MoveTo 57,123", "LineTo 58,123"}));
    RecordingCanvas metafile;
    PlotStepSegment(40, metafile, 4, *log);
    EXPECT_EQ(metafile.calls,
              (Calls{"PenWidth 8", "PenColor FF0000", "MoveTo 228,624", "LineTo 232,624",
                     "PenColor 000080", "MoveTo 228,492", "LineTo 232,492"}));
}

// 32000 steps make 800 columns, so the last runs from 856 to 857, times 4. Calls 2 and 3 follow
// the pen's width and colour.
TEST(PlotStepSegment, LastColumnEndsOnThePlotAreasRightEdge) {
    const auto log = logWith(0, 0);
    RecordingCanvas canvas;
    PlotStepSegment(32000, canvas, 4, *log);
    EXPECT_EQ(canvas.calls.at(2), "MoveTo 3424,732");
    EXPECT_EQ(canvas.calls.at(3), "LineTo 3428,732");
}

// 32040 is a multiple of 40, so it passes the index check and reaches the log, whose last column
// ends at 32000.
TEST(PlotStepSegment, IndexPastTheLogIsARangeError) {
    const auto log = logWith(0, 0);
    RecordingCanvas canvas;
    EXPECT_THROW(PlotStepSegment(32040, canvas, 1, *log), platform::ERangeError);
}

// The whole curve in one call draws what the window draws one step at a time, up to a
// column's end, just short of one and over the whole log.
TEST(PlotLoggedSegments, DrawsWhatEveryStepsSegmentDraws) {
    // Values that change from step to step give neighbouring columns different heights, so a
    // skipped or misplaced column would show, as it would not with a level log.
    auto log = std::make_unique<PopulationLog>();
    for (std::size_t i = 0; i < log->size(); ++i)
        (*log)[i] = {5.0 * double(i), 90000 + 37.0 * double(i % 997), 200 - 0.5 * double(i % 331)};
    // 0 and 39 steps must draw nothing, 40 one column, 85 the two that end at 40 and 80, and 32000
    // all 800. The pen calls are compared too, so their order within each column has to match.
    for (const int stepCount : {0, 39, 40, 85, 32000}) {
        RecordingCanvas stepByStep;
        for (int index = 0; index <= stepCount; ++index)
            PlotStepSegment(index, stepByStep, 4, *log);
        RecordingCanvas atOnce;
        PlotLoggedSegments(stepCount, atOnce, 4, *log);
        EXPECT_EQ(atOnce.calls, stepByStep.calls) << stepCount << " steps";
    }
}

// Foxes come first here, while a log entry holds rabbits first.
struct YCase {
    double foxes;
    double rabbits;
    int scale;
    int foxY;
    int rabbitY;
};

class GraphY : public ::testing::TestWithParam<YCase> {};

// The value is scaled before it is rounded, and the rounding comes after the subtraction from the
// base line. 15 foxes give 183 - 4.5 = 178.5, which goes to the even 178, and 5 give 181.5, which
// goes to 182. At scale 4, 15 foxes give 732 - 18 = 714, not 4 * 178 = 712.
TEST_P(GraphY, RoundsScaledValuesHalfToEven) {
    const YCase& c = GetParam();
    EXPECT_EQ(foxY(c.foxes, c.scale), c.foxY);
    EXPECT_EQ(rabbitY(c.rabbits, c.scale), c.rabbitY);
}

INSTANTIATE_TEST_SUITE_P(Cases, GraphY,
                         ::testing::Values(YCase{15, 15000, 1, 178, 178},
                                           YCase{15, 15000, 4, 714, 714},
                                           YCase{5, 5000, 1, 182, 182}, YCase{5, 5000, 4, 726, 726},
                                           YCase{0, 0, 1, 183, 183}, YCase{0, 0, 4, 732, 732},
                                           YCase{600, 600000, 1, 3, 3},
                                           YCase{100, 100000, 1, 153, 153},
                                           YCase{600, 3.854e10, 4, 12, -46247268}));

// A changed model's population far beyond the picture is drawn at a place far beyond it
// too, within what a canvas's 32-bit coordinates hold at every scale.
TEST(GraphY, ValuesFarBeyondThePictureStayFarBeyondIt) {
    for (const double rabbits : {1e15, 1e300, -1e300})
        for (const int scale : {1, 4}) {
            const int y = rabbitY(rabbits, scale);
            // The place is held at exactly 2^28 units times the scale, so at scale 4 it is 2^30,
            // still within a 32-bit int.
            EXPECT_EQ(std::abs(y), (1 << 28) * scale) << rabbits << " at scale " << scale;
            // y grows downwards, so a huge positive population lies above the picture at a
            // negative y.
            EXPECT_EQ(y<0, rabbits> 0);
        }
}

TEST(DrawGraphFrame, PaintsFillsGridBorderAndLabelsInOrder) {
    RecordingCanvas canvas;
    DrawGraphFrame(canvas, 1, GraphPictureWidth, GraphPictureHeight);
    const Calls& c = canvas.calls;
    // The terms follow the drawing: fills, grid colour, 24 grid lines of two calls each, border,
    // fox heading, six left labels, rabbit heading, six right labels and the unit note, 78 calls
    // in all. The indices below rest on this layout.
    ASSERT_EQ(c.size(), 7u + 1 + 2 * 24 + 4 + 3 + 6 + 2 + 6 + 1);
    EXPECT_EQ(Calls(c.begin(), c.begin() + 7),
              (Calls{"PenStyle clear", "PenWidth 1", "BrushColor FFFEF8",
                     RecordingCanvas::rectangleCall(0, 0, GraphPictureWidth, GraphPictureHeight),
                     "BrushColor FFF5EE", "Rectangle 57,4,857,184", "PenStyle solid"}));
    EXPECT_EQ(c[7], "PenColor FFBBAA");
    EXPECT_EQ(c[8], "MoveTo 97,4");
    EXPECT_EQ(c[9], "LineTo 97,184");
    // The 19 vertical lines, 40 apart from x = 97, come before the five horizontal ones, 30 apart
    // from y = 34 to 154.
    EXPECT_EQ(c[8 + 2 * 19], "MoveTo 57,34");
    EXPECT_EQ(c[8 + 2 * 23 + 1], "LineTo 857,154");
    EXPECT_EQ(Calls(c.begin() + 56, c.begin() + 63),
              (Calls{"PenColor AA7766", "BrushClear", "PenWidth 2", "Rectangle 57,4,857,184",
                     "FontSize 8", "FontColor 000080", "TextOut 12,2 Foxes"}));
    // Left labels end at x = 52 whatever their width (5 units a character here).
    EXPECT_EQ(c[63], "TextOut 47,176 0");
    EXPECT_EQ(c[68], "TextOut 37,26 500");
    EXPECT_EQ(Calls(c.begin() + 69, c.begin() + 72),
              (Calls{"FontColor FF0000", "TextOut 863,2 Rabbits", "TextOut 862,176 0"}));
    EXPECT_EQ(c.back(), "TextOut 860,14 (x 1000)");
}

TEST(DrawGraphFrame, ScalesEveryCoordinateWidthAndFontSize) {
    RecordingCanvas canvas;
    DrawGraphFrame(canvas, 4, GraphPictureWidth, GraphPictureHeight);
    const Calls& c = canvas.calls;
    EXPECT_EQ(c[1], "PenWidth 4");
    EXPECT_EQ(c[3],
              RecordingCanvas::rectangleCall(0, 0, 4 * GraphPictureWidth, 4 * GraphPictureHeight));
    EXPECT_EQ(c[5], "Rectangle 228,16,3428,736");
    EXPECT_EQ(c[58], "PenWidth 8");
    EXPECT_EQ(c[60], "FontSize 32");
    // The label's right end scales to 4 * 52 = 208, but the recording canvas still counts 5 units
    // for the one character, so the text starts at 203.
    EXPECT_EQ(c[63], "TextOut 203,704 0");
}

// The raster canvas, checked against pixels of the screen picture.
class ScreenPicture : public ::testing::Test {
protected:
    platform::RasterCanvas canvas{GraphPictureWidth, GraphPictureHeight};
    // Drops the alpha byte. Pixels read red, green, blue, while the canvas colours in the recorded
    // calls read blue, green, red: brush FFFEF8 shows as F8FEFF.
    QRgb pixel(int x, int y) const { return canvas.image().pixel(x, y) & 0xFFFFFF; }
};

// The background is filled with a clear pen, and such a rectangle stops one pixel short of its
// right and bottom edges, so the canvas's own white stays there.
TEST_F(ScreenPicture, FirstFrameLeavesTheLastColumnAndRowWhite) {
    DrawGraphFrame(canvas, 1, GraphPictureWidth, GraphPictureHeight);
    constexpr int lastColumn = GraphPictureWidth - 1;
    constexpr int lastRow = GraphPictureHeight - 1;
    EXPECT_EQ(pixel(lastColumn, 100), 0xFFFFFFu);
    EXPECT_EQ(pixel(400, lastRow), 0xFFFFFFu);
    EXPECT_EQ(pixel(lastColumn - 1, lastRow - 1), 0xF8FEFFu);
    EXPECT_EQ(pixel(0, 0), 0xF8FEFFu);
    EXPECT_EQ(pixel(70, 20), 0xEEF5FFu);
    EXPECT_EQ(pixel(97, 100), 0xAABBFFu);
    EXPECT_EQ(pixel(300, 4), 0x6677AAu);
}

TEST_F(ScreenPicture, LeftLabelsEndAtTheSameColumn) {
    DrawGraphFrame(canvas, 1, GraphPictureWidth, GraphPictureHeight);
    // Scans 13 rows from the label's top, left of the plot area only, for the exact label colour;
    // blended edge pixels don't count. Gives -1 when none is found, which the lower bound of 48
    // below rejects.
    auto rightmostMaroon = [&](int top) {
        int right = -1;
        for (int y = top; y < top + 13; ++y)
            for (int x = 0; x < 57; ++x)
                if (pixel(x, y) == 0x800000u)
                    right = std::max(right, x);
        return right;
    };
    const int zero = rightmostMaroon(176);
    EXPECT_GE(zero, 48);
    EXPECT_LE(zero, 51);
    EXPECT_EQ(rightmostMaroon(26), zero);
}

// A frame ends with the brush clear, so the next one must set its brush colour before filling, or
// the old curves would show through.
TEST_F(ScreenPicture, NewFrameErasesCurvesEvenWithTheBrushLeftClear) {
    DrawGraphFrame(canvas, 1, GraphPictureWidth, GraphPictureHeight);
    // A deep copy, so that later drawing on the canvas can't alter it.
    const QImage empty = canvas.image().copy();
    const auto log = logWith(90000, 200);
    for (int index = 40; index <= 400; index += 40)
        PlotStepSegment(index, canvas, 1, *log);
    // Proves that the curves were drawn; otherwise the final comparison would hold with nothing to
    // erase.
    ASSERT_EQ(pixel(60, 156), 0x0000FFu);
    DrawGraphFrame(canvas, 1, GraphPictureWidth, GraphPictureHeight);
    EXPECT_EQ(canvas.image(), empty);
}

// The rabbits' pen FF0000 shows as blue and the foxes' 000080 as maroon, at the heights 156 and
// 123.
TEST_F(ScreenPicture, CurveSegmentsUseTheirColours) {
    DrawGraphFrame(canvas, 1, GraphPictureWidth, GraphPictureHeight);
    const auto log = logWith(90000, 200);
    PlotStepSegment(40, canvas, 1, *log);
    EXPECT_EQ(pixel(57, 156), 0x0000FFu);
    EXPECT_EQ(pixel(57, 123), 0x800000u);
}

} // namespace
