#include "graph/Zoom.h"
#include "graph/PhasePlaneDrawing.h"
#include "graph/PhasePlaneLayout.h"
#include "graph/TimePlotDrawing.h"
#include "graph/TimePlotLayout.h"
#include "support/RecordingCanvas.h"
#include "support/ScaleTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

// How a failing comparison shows a span.
std::ostream& operator<<(std::ostream& out, const ViewSpan& span) {
    return out << span.low << ".." << span.high;
}

namespace {

constexpr double Largest = std::numeric_limits<double>::max();

// The spans worked out by hand: the value at the place stays there, and each end moves
// `factor` times as far from it; the low end stops at zero unless the range was below it,
// and both ends within the doubles.
struct ZoomCase {
    const char* name;
    AxisRange shown;
    double place;
    double factor;
    ViewSpan expected;
};

const ZoomCase ZoomCases[] = {
    {"NearerAboutAQuarterOfTheWay", {0, 200000, 50000}, 0.25, 0.75, {12500, 162500}},
    {"FartherAboutTheMinimum", {0, 100, 20}, 0, 2, {0, 200}},
    {"NotBelowZeroWhereTheRangeIsNot", {0, 100, 20}, 0.5, 2, {0, 150}},
    {"BelowZeroWhereTheRangeAlreadyIs", {-50000, 150000, 50000}, 0.5, 2, {-150000, 250000}},
    {"NeverBeyondTheLargestDouble", {0, 1e308, 2e307}, 0.5, 4, {0, Largest}},
};

TEST(Zoom, AboutAPlaceKeepsItsValueThere) {
    for (const ZoomCase& c : ZoomCases)
        EXPECT_EQ(zoomedAbout(c.shown, c.place, c.factor), c.expected) << c.name;
}

TEST(Zoom, IntoABoxTakesTheValuesAtItsEdgesInEitherOrder) {
    const AxisRange shown{0, 200, 50};
    EXPECT_EQ(spanBetween(shown, 0.25, 0.75), (ViewSpan{50, 150}));
    EXPECT_EQ(spanBetween(shown, 0.75, 0.25), (ViewSpan{50, 150}));
}

// A pixel's place between the pixels of the ends, across (left to right) or up (bottom to
// top), held within them; a plot of one pixel has its middle there.
TEST(Zoom, PlacesOfPixelsBetweenTheEnds) {
    EXPECT_EQ(placeBetween(57, 57, 611), 0);
    EXPECT_EQ(placeBetween(611, 57, 611), 1);
    EXPECT_EQ(placeBetween(334, 57, 611), 0.5);
    EXPECT_EQ(placeBetween(700, 57, 611), 1);
    EXPECT_EQ(placeBetween(10, 57, 611), 0);
    EXPECT_EQ(placeBetween(55, 448, 55), 1);
    EXPECT_EQ(placeBetween(350, 448, 448 - 392), 0.25);
    EXPECT_EQ(placeBetween(50, 50, 50), 0.5);
}

// The phase plane of the layout tests (640 x 480, three figure lines: at most six rabbit
// intervals and nine fox intervals) zoomed: each axis spans what it was zoomed to, its ticks
// the multiples within of the smallest round step that leaves at most that many intervals.
// A span too narrow for a tick of one fox widens to two about its middle, not below zero.
struct ZoomedPlaneCase {
    const char* name;
    ViewSpan rabbits;
    ViewSpan foxes;
    AxisRange expectedRabbits;
    AxisRange expectedFoxes;
    const char* rabbitTicks;
    const char* foxTicks;
};

const ZoomedPlaneCase ZoomedPlaneCases[] = {
    // 150000 / 6 = 25000 rabbits a tick at least: steps of 50000; 44 / 9 foxes: steps of 5.
    {"TicksWithinTheSpans",
     {12500, 162500},
     {33.5, 77.5},
     {12500, 162500, 50000},
     {33.5, 77.5, 5},
     "50 100 150",
     "35 40 45 50 55 60 65 70 75"},
    {"ANarrowSpanWidensAboutItsMiddle",
     {100000, 100001},
     {100, 100.5},
     {99999.5, 100001.5, 1},
     {99.25, 101.25, 1},
     "100000 100001",
     "100 101"},
    {"ANarrowSpanAtZeroWidensUpward",
     {0, 10000},
     {0, 0.5},
     {0, 10000, 2000},
     {0, 2, 1},
     "0 2 4 6 8 10",
     "0 1 2"},
};

TEST(Zoom, APhasePlaneZoomedSpansWhatItWasZoomedTo) {
    const std::vector<PopulationRecord> run = {{0, 90000, 50}, {5, 180000, 250}};
    for (const ZoomedPlaneCase& c : ZoomedPlaneCases) {
        PhasePlane plane;
        plane.run = run;
        plane.equilibrium = PhasePoint{135000, 120};
        plane.figures.assign(3, {"Drift: ", "+1.00 %", ""});
        plane.zoom.rabbits = c.rabbits;
        plane.zoom.foxes = c.foxes;
        const PhasePlaneLayout layout = phasePlaneLayout(plane, 640, 480);
        EXPECT_EQ(layout.rabbits, c.expectedRabbits) << c.name;
        EXPECT_EQ(layout.foxes, c.expectedFoxes) << c.name;

        RecordingCanvas canvas;
        DrawPhasePlane(canvas, 1, 640, 480, plane);
        const std::vector<std::string> fox = textsInColor(canvas.calls, FoxColor);
        const std::vector<std::string> rabbit = textsInColor(canvas.calls, RabbitColor);
        ASSERT_FALSE(fox.empty());
        ASSERT_FALSE(rabbit.empty());
        EXPECT_EQ(joined(fox.begin() + 1, fox.end()), c.foxTicks) << c.name;
        EXPECT_EQ(joined(rabbit.begin(), rabbit.end() - 1), c.rabbitTicks) << c.name;
    }
}

// The time plot of the layout tests (640 x 320: six intervals across and up) zoomed in time
// alone: 75 / 6 time units a tick at least, steps of 20; the populations still fit the run.
TEST(Zoom, ATimePlotZoomedInTimeAloneFitsThePopulations) {
    TimePlot plot;
    const std::vector<PopulationRecord> run = {{0, 40000, 50}, {100, 180000, 250}};
    plot.run = run;
    plot.zoom.time = ViewSpan{12.5, 87.5};
    const TimePlotLayout layout = timePlotLayout(plot, 640, 320);
    EXPECT_EQ(layout.time, (AxisRange{12.5, 87.5, 20}));
    EXPECT_EQ(ticksOf(layout.time), (std::vector<double>{20, 40, 60, 80}));
    plot.zoom = {};
    const TimePlotLayout fitted = timePlotLayout(plot, 640, 320);
    EXPECT_EQ(layout.rabbits, fitted.rabbits);
    EXPECT_EQ(layout.foxes, fitted.foxes);
}

// The lines a RecordingCanvas drew in the first stretch of calls with the pen in the colour:
// a kept run's curves, drawn before the legend's sample of it.
std::vector<Pixel> firstLinesInColor(const std::vector<std::string>& calls,
                                     platform::TColor color) {
    char wanted[32];
    std::snprintf(wanted, sizeof wanted, "PenColor %06X", unsigned(color));
    std::vector<Pixel> ends;
    bool inColor = false;
    for (const std::string& call : calls) {
        if (call.rfind("PenColor ", 0) == 0) {
            if (inColor && call != wanted)
                break;
            inColor = call == wanted;
        } else if (inColor && (call.rfind("LineTo ", 0) == 0 || call.rfind("MoveTo ", 0) == 0)) {
            Pixel end;
            std::sscanf(call.c_str() + 7, "%d,%d", &end.x, &end.y);
            ends.push_back(end);
        }
    }
    return ends;
}

// A kept run's orbit goes in and out of a zoomed view: its curves stop at the plot area's
// first and last columns and rows, in both pictures, and reach them.
TEST(Zoom, AZoomedViewDrawsItsCurvesWithinThePlotArea) {
    std::vector<PopulationRecord> orbit;
    for (int i = 0; i <= 100; ++i)
        orbit.push_back(
            {5.0 * i, 135000 + 30000 * std::cos(i / 8.0), 120 + 40 * std::sin(i / 8.0)});
    const std::vector<PopulationRecord> run = {{0, 130000, 110}};
    constexpr platform::TColor KeptColor = 0x00A0FF;
    const ComparedRun kept{.records = orbit, .color = KeptColor, .number = 1};
    const auto within = [](const std::vector<Pixel>& ends, int left, int top, int right,
                           int bottom) {
        bool onEdge = false;
        for (const Pixel& end : ends) {
            if (end.x < left || end.x > right - 1 || end.y < top || end.y > bottom - 1)
                return false;
            onEdge |= end.x == left || end.x == right - 1 || end.y == top || end.y == bottom - 1;
        }
        return onEdge;
    };

    PhasePlane plane;
    plane.run = run;
    plane.keptRuns = {kept};
    plane.zoom.rabbits = ViewSpan{110000, 160000};
    plane.zoom.foxes = ViewSpan{90, 150};
    RecordingCanvas planeCanvas;
    DrawPhasePlane(planeCanvas, 1, 640, 480, plane);
    const PhasePlaneLayout planeLayout = phasePlaneLayout(plane, 640, 480);
    const std::vector<Pixel> planeLines = firstLinesInColor(planeCanvas.calls, KeptColor);
    ASSERT_FALSE(planeLines.empty());
    EXPECT_TRUE(within(planeLines, planeLayout.left, planeLayout.top, planeLayout.right,
                       planeLayout.bottom));

    TimePlot plot;
    plot.run = run;
    plot.keptRuns = {kept};
    plot.zoom = {ViewSpan{100, 300}, ViewSpan{110000, 160000}, ViewSpan{90, 150}};
    RecordingCanvas plotCanvas;
    DrawTimePlot(plotCanvas, 1, 640, 320, plot);
    const TimePlotLayout plotLayout = timePlotLayout(plot, 640, 320);
    const std::vector<Pixel> plotLines = firstLinesInColor(plotCanvas.calls, KeptColor);
    ASSERT_FALSE(plotLines.empty());
    EXPECT_TRUE(
        within(plotLines, plotLayout.left, plotLayout.top, plotLayout.right, plotLayout.bottom));
}

} // namespace
