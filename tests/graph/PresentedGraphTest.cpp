#include "graph/GraphColors.h"
#include "graph/PresentedGraphDrawing.h"
#include "platform/RasterCanvas.h"
#include "support/RecordingCanvas.h"
#include "support/ScaleTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The time's labels at round values from 0 on, at most one interval per 64 units of the plot
// area's width, which lies 57 units inside each side; the plot area from 30 below the top to
// 33 above the bottom.
struct TimeScaleCase {
    const char* name;
    double plannedEnd;
    int width;
    int height;
    int right;
    int bottom;
    const char* ticks;
    const char* timeUnit = "time units";
    const char* timeTitle = "Time (time units)";
};

void PrintTo(const TimeScaleCase& c, std::ostream* out) {
    *out << c.name;
}

const TimeScaleCase TimeScales[] = {
    // 526 units: eight intervals of at least 20000.
    {"TheProgramsRunOnTheLayoutOfAWideScreen", 160000, 641, 361, 584, 328,
     "0 20000 40000 60000 80000 100000 120000 140000 160000"},
    // 799 units: twelve of at least 13334, so 20000 again.
    {"TheProgramsRunAsWideAsTheWindow", 160000, 913, 303, 856, 270,
     "0 20000 40000 60000 80000 100000 120000 140000 160000"},
    // A step of 0.1: eight of at least 400, so 500; the end, 3200, is no round value.
    {"ASmallStepEndsBetweenTwoLabels", 3200, 641, 361, 584, 328, "0 500 1000 1500 2000 2500 3000"},
    // 186 units: two intervals of at least 80, so 100.
    {"ASmallPictureHasFewLabels", 160, 300, 200, 243, 167, "0 100"},
    // A step of 0.001 over 32000 steps, of a model whose time counts in years.
    {"DecimalTimesReadAsTheirDecimals", 32, 641, 361, 584, 328, "0 5 10 15 20 25 30", "years",
     "Time (years)"},
};

class PresentedTimeScale : public ::testing::TestWithParam<TimeScaleCase> {};

// The population scales are the window's: 0 to 600 foxes on the left and 0 to 600 thousand
// rabbits on the right, every 100; the time's labels lie under the plot area, then its
// title.
TEST_P(PresentedTimeScale, LabelsRoundTimesUnderTheWindowsScales) {
    const TimeScaleCase& c = GetParam();
    const PresentedGraphLayout layout = presentedGraphLayout(c.plannedEnd, c.width, c.height);
    EXPECT_EQ(layout.plot, (TimePlotLayout{57,
                                           30,
                                           c.right,
                                           c.bottom,
                                           {0, c.plannedEnd, c.plannedEnd},
                                           {0, 600000, 100000},
                                           {0, 600, 100},
                                           {}}));

    RecordingCanvas canvas;
    DrawPresentedGraphFrame(canvas, 1, c.width, c.height, layout, c.timeUnit);
    const std::vector<std::string> fox = textsInColor(canvas.calls, FoxColor);
    const std::vector<std::string> rabbit = textsInColor(canvas.calls, RabbitColor);
    const std::vector<std::string> black = textsInColor(canvas.calls, platform::clBlack);
    EXPECT_EQ(joined(fox.begin(), fox.end()), "0 100 200 300 400 500 600 Foxes");
    EXPECT_EQ(joined(rabbit.begin(), rabbit.end()), "0 100 200 300 400 500 600 Rabbits (x 1000)");
    ASSERT_FALSE(black.empty());
    EXPECT_EQ(joined(black.begin(), black.end() - 1), c.ticks);
    EXPECT_EQ(black.back(), c.timeTitle);
}

INSTANTIATE_TEST_SUITE_P(Runs, PresentedTimeScale, ::testing::ValuesIn(TimeScales),
                         [](const auto& info) { return std::string(info.param.name); });

// A layout of 641 x 361 at scale 1 has its plot area at 57..584 across and 30..328 up:
// a time t lies at 57 + t / 160000 x 526, a count at 327 - share x 297.
struct PlacesCase {
    int scale;
    std::vector<std::string> labelled;
    std::vector<std::string> curves;
};

const PlacesCase Places[] = {
    // 20000 at 122.75, so 123, its label of five characters 25 wide beginning 12 before;
    // under the plot area at 331. The run's second record, at time 80000, lies at 320, and
    // 300 foxes or 300 thousand rabbits at 178.5, so 178.
    {1,
     {"TextOut 111,331 20000", "TextOut 308,331 80000"},
     {"PenStyle solid", "PenWidth 2", "PenColor FF0000", "MoveTo 57,327", "LineTo 320,178",
      "PenColor 000080", "MoveTo 57,327", "LineTo 320,178"}},
    // Three times: 368.25 and 960 across, 981 and 535.5 (so 536) up.
    {3,
     {"TextOut 356,993 20000", "TextOut 948,993 80000"},
     {"PenStyle solid", "PenWidth 6", "PenColor FF0000", "MoveTo 171,981", "LineTo 960,536",
      "PenColor 000080", "MoveTo 171,981", "LineTo 960,536"}},
};

class PresentedPlaces : public ::testing::TestWithParam<PlacesCase> {};

// Every place, pen and letter grows with the scale; the curves are the window's, two units
// wide, rabbits in blue and then foxes in maroon over them.
TEST_P(PresentedPlaces, GrowWithTheScale) {
    const PlacesCase& c = GetParam();
    const PresentedGraphLayout layout = presentedGraphLayout(160000, 641, 361);
    RecordingCanvas frame;
    DrawPresentedGraphFrame(frame, c.scale, 641, 361, layout, "time units");
    EXPECT_EQ(frame.calls.front(), "PenStyle clear");
    EXPECT_NE(std::find(frame.calls.begin(), frame.calls.end(),
                        RecordingCanvas::rectangleCall(0, 0, 641 * c.scale, 361 * c.scale)),
              frame.calls.end());
    EXPECT_NE(std::find(frame.calls.begin(), frame.calls.end(),
                        "FontSize " + std::to_string(8 * c.scale)),
              frame.calls.end());
    for (const std::string& label : c.labelled)
        EXPECT_NE(std::find(frame.calls.begin(), frame.calls.end(), label), frame.calls.end())
            << label;

    const std::vector<PopulationRecord> run = {{0, 0, 0}, {80000, 300000, 300}};
    RecordingCanvas curves;
    PlotPresentedCurves(curves, c.scale, layout, run, 0, 1);
    EXPECT_EQ(curves.calls, c.curves);
}

INSTANTIATE_TEST_SUITE_P(Scales, PresentedPlaces, ::testing::ValuesIn(Places),
                         [](const auto& info) {
                             return "Scale" + std::to_string(info.param.scale);
                         });

// A picture that grows with the run, drawing its new records frame by frame, ends as the one
// drawn at once, at the window's scale and at a room's: where the curves cross, each record's
// foxes lie over its rabbits however the frames fell.
TEST(PresentedGraph, GrownFrameByFrameIsDrawnAtOnce) {
    // Curves that cross again and again and move by more than a pixel a record.
    std::vector<PopulationRecord> run;
    for (int i = 0; i <= 400; ++i)
        run.push_back(
            {i * 400.0, 300000 + 250000 * std::sin(i / 9.0), 300 + 250 * std::cos(i / 7.0)});
    std::vector<int> everyRecord;
    for (int i = 0; i <= 400; ++i)
        everyRecord.push_back(i);
    for (const int scale : {1, 3}) {
        const PresentedGraphLayout layout = presentedGraphLayout(160000, 641, 361);
        const auto drawn = [&](const std::vector<int>& frames) {
            platform::RasterCanvas canvas(641 * scale, 361 * scale);
            DrawPresentedGraphFrame(canvas, scale, 641, 361, layout, "time units");
            for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
                const platform::RasterCanvas::Batch batch(canvas);
                PlotPresentedCurves(canvas, scale, layout, run, frames[i], frames[i + 1]);
            }
            return canvas.image();
        };
        const QImage atOnce = drawn({0, 400});
        EXPECT_EQ(drawn({0, 1, 17, 200, 201, 399, 400}), atOnce) << "scale " << scale;
        EXPECT_EQ(drawn(everyRecord), atOnce) << "scale " << scale;
        EXPECT_NE(drawn({0, 399}), atOnce) << "scale " << scale;
    }
}

// A frame repaints only the columns its new records touch: nothing outside them changes.
TEST(PresentedGraph, AFramesColumnsHoldAllItDraws) {
    std::vector<PopulationRecord> run;
    for (int i = 0; i <= 400; ++i)
        run.push_back(
            {i * 400.0, 300000 + 290000 * std::sin(i / 3.0), 300 + 290 * std::cos(i / 2.0)});
    for (const int scale : {1, 3}) {
        const PresentedGraphLayout layout = presentedGraphLayout(160000, 641, 361);
        platform::RasterCanvas canvas(641 * scale, 361 * scale);
        DrawPresentedGraphFrame(canvas, scale, 641, 361, layout, "time units");
        PlotPresentedCurves(canvas, scale, layout, run, 0, 150);
        const QImage before = canvas.image().copy();
        PlotPresentedCurves(canvas, scale, layout, run, 150, 170);
        const CanvasColumns columns = PresentedCurvesColumns(scale, layout, run, 150, 170);
        int changedInside = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x) {
                const bool changed = canvas.image().pixel(x, y) != before.pixel(x, y);
                if (x >= columns.left && x <= columns.right)
                    changedInside += changed;
                else
                    ASSERT_FALSE(changed) << "scale " << scale << ": (" << x << ", " << y << ")";
            }
        EXPECT_GT(changedInside, 0) << "scale " << scale;
    }
}

} // namespace
