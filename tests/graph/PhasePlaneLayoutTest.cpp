#include "graph/PhasePlaneLayout.h"
#include "graph/PhasePlaneDrawing.h"
#include "support/RecordingCanvas.h"
#include "support/ScaleTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

// How a failing comparison shows a layout.
std::ostream& operator<<(std::ostream& out, const PhasePlaneLayout& layout) {
    return out << "plot " << layout.left << "," << layout.top << "," << layout.right << ","
               << layout.bottom << ", rabbits " << layout.rabbits << ", foxes " << layout.foxes;
}

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// The ranges worked out by hand: a margin of 5 % of the values' spread beyond them, at least
// the smallest step (5 % of the value, if more, for a spread of zero), not below zero unless
// a value is, and the smallest step of 1, 2 or 5 times a power of ten (1 rabbit or fox at
// least) whose round ends take at most one interval per 80 pixels across or 40 up, two at
// least; where rounding the ends outward adds one too many, the step for 1.5 times as much.
// The ticks are labelled in foxes, and in thousands of rabbits where the step is 1000 or
// more, otherwise in rabbits; a label is the tick's own decimal, whatever its size.
struct LayoutCase {
    const char* name;
    std::vector<PhasePoint> run;
    std::vector<PhasePoint> trueOrbit;
    PhasePoint equilibrium;
    int width;
    int height;
    int figureLines;
    PhasePlaneLayout expected;
    const char* rabbitTicks;
    const char* foxTicks;
    const char* rabbitTitle = "Rabbits (x 1000)";
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

// A plot area 640 x 480 with three figure lines above it: 57..612 across (six rabbit
// intervals at most), 55..449 up (nine fox intervals).
constexpr int Width = 640;
constexpr int Height = 480;
constexpr int Left = 57;
constexpr int Top = 55;
constexpr int Right = 612;
constexpr int Bottom = 449;
// The legend right of the figures at the picture's middle, its top with theirs; in a picture
// narrower than 614 pixels, under the figures from the plot's left edge.
constexpr int LegendLeft = 320;
constexpr int LegendTop = 4;

const std::vector<PhasePoint> AroundTheEquilibrium{{90000, 50}, {180000, 250}};

const LayoutCase Cases[] = {
    {"RoundStepsHoldTheRunWithAMargin",
     AroundTheEquilibrium,
     {},
     {135000, 120},
     Width,
     Height,
     3,
     {Left, Top, Right, Bottom, LegendLeft, LegendTop, {80000, 200000, 20000}, {0, 300, 50}, {}},
     "80 100 120 140 160 180 200",
     "0 50 100 150 200 250 300"},
    // 17500..72500 rabbits in steps of 10000 would take 7 intervals.
    {"AWiderStepWhereRoundingOutwardAddsAnInterval",
     {{20000, 100}, {70000, 200}},
     {},
     {45000, 150},
     Width,
     Height,
     3,
     {Left, Top, Right, Bottom, LegendLeft, LegendTop, {0, 80000, 20000}, {80, 220, 20}, {}},
     "0 20 40 60 80",
     "80 100 120 140 160 180 200 220"},
    {"TheTrueOrbitWidensTheRanges",
     {{100000, 100}, {110000, 110}},
     {{60000, 60}, {200000, 300}},
     {135000, 120},
     Width,
     Height,
     3,
     {Left, Top, Right, Bottom, LegendLeft, LegendTop, {50000, 250000, 50000}, {0, 350, 50}, {}},
     "50 100 150 200 250",
     "0 50 100 150 200 250 300 350"},
    {"TheEquilibriumWidensTheRanges",
     {{100000, 100}, {110000, 110}},
     {},
     {135000, 120},
     Width,
     Height,
     3,
     {Left, Top, Right, Bottom, LegendLeft, LegendTop, {90000, 140000, 10000}, {95, 125, 5}, {}},
     "90 100 110 120 130 140",
     "95 100 105 110 115 120 125"},
    {"AStillRunGetsAMarginOfItsOwnSize",
     {{90000, 200}, {90000, 200}},
     {},
     {90000, 200},
     Width,
     Height,
     3,
     {Left, Top, Right, Bottom, LegendLeft, LegendTop, {84000, 96000, 2000}, {190, 210, 5}, {}},
     "84 86 88 90 92 94 96",
     "190 195 200 205 210"},
    // 9..21 rabbits in steps of 2 would take 7 intervals; a fox is the smallest step.
    {"TinyPopulationsGetAScaleOfTheirOwn",
     {{10, 0.2}, {20, 0.5}},
     {},
     {15, 0.3},
     Width,
     Height,
     3,
     {Left, Top, Right, Bottom, LegendLeft, LegendTop, {5, 25, 5}, {0, 2, 1}, {}},
     "5 10 15 20 25",
     "0 1 2",
     "Rabbits"},
    // Counts in the tens, as of pelts traded, fill the plot.
    {"CountsInTheTensFillThePlot",
     {{4, 3}, {77, 60}},
     {},
     {34, 20},
     Width,
     Height,
     3,
     {Left, Top, Right, Bottom, LegendLeft, LegendTop, {0, 100, 20}, {0, 70, 10}, {}},
     "0 20 40 60 80 100",
     "0 10 20 30 40 50 60 70",
     "Rabbits"},
    // A run that leaves the range a double keeps meaningful: 0..2.73e162 rabbits and
    // -3.465e162..1.65e161 foxes in steps of 5e161, each tick the double nearest its decimal.
    {"PopulationsFarBeyondWholeNumbersKeepTheirDecimals",
     {{0, 0}, {2.6e162, -3.3e162}},
     {},
     {100, 100},
     Width,
     Height,
     3,
     {Left,
      Top,
      Right,
      Bottom,
      LegendLeft,
      LegendTop,
      {0, 3e162, 5e161},
      {-3.5e162, 5e161, 5e161},
      {}},
     "0 5e+158 1e+159 1.5e+159 2e+159 2.5e+159 3e+159",
     "-3.5e+162 -3e+162 -2.5e+162 -2e+162 -1.5e+162 -1e+162 -5e+161 0 5e+161"},
    // Around the 64-bit limit of 9.2e18: 0..1.3125e19 foxes in steps of 2e18.
    {"TicksBeyondTheLargest64BitNumberAreNeitherWrappedNorClamped",
     {{0, 0}, {2.5e22, 1.25e19}},
     {},
     {10000, 10},
     Width,
     Height,
     3,
     {Left, Top, Right, Bottom, LegendLeft, LegendTop, {0, 3e22, 5e21}, {0, 1.4e19, 2e18}, {}},
     "0 5e+18 1e+19 1.5e+19 2e+19 2.5e+19 3e+19",
     "0 2e+18 4e+18 6e+18 8e+18 1e+19 1.2e+19 1.4e+19"},
    {"APopulationBelowZeroTakesTheRangeBelowZero",
     {{-3000, 100}, {97000, 200}},
     {},
     {45000, 150},
     Width,
     Height,
     3,
     {Left, Top, Right, Bottom, LegendLeft, LegendTop, {-50000, 150000, 50000}, {80, 220, 20}, {}},
     "-50 0 50 100 150",
     "80 100 120 140 160 180 200 220"},
    {"TheMarginStopsAtZero",
     {{1000, 2}, {101000, 402}},
     {},
     {50000, 100},
     Width,
     Height,
     3,
     {Left, Top, Right, Bottom, LegendLeft, LegendTop, {0, 120000, 20000}, {0, 450, 50}, {}},
     "0 20 40 60 80 100 120",
     "0 50 100 150 200 250 300 350 400 450"},
    {"ValuesThatAreNoNumbersAreLeftOut",
     {{90000, 50}, {NaN, 100}, {150000, Infinity}, {180000, 250}},
     {{NaN, NaN}},
     {135000, 120},
     Width,
     Height,
     3,
     {Left, Top, Right, Bottom, LegendLeft, LegendTop, {80000, 200000, 20000}, {0, 300, 50}, {}},
     "80 100 120 140 160 180 200",
     "0 50 100 150 200 250 300"},
    // 92..268 foxes: ten intervals of 20 are one too many under three figure lines.
    {"ThreeFigureLinesLeaveRoomForNineFoxIntervals",
     {{90000, 100}, {180000, 260}},
     {},
     {135000, 120},
     Width,
     Height,
     3,
     {Left, Top, Right, Bottom, LegendLeft, LegendTop, {80000, 200000, 20000}, {50, 300, 50}, {}},
     "80 100 120 140 160 180 200",
     "50 100 150 200 250 300"},
    // The legend's four entries (Run, Start, Newest, Equilibrium) take one row of their own.
    {"WithoutFiguresThePlotStartsHigherAndTakesTen",
     {{90000, 100}, {180000, 260}},
     {},
     {135000, 120},
     Width,
     Height,
     0,
     {Left, 29, Right, Bottom, LegendLeft, LegendTop, {80000, 200000, 20000}, {80, 280, 20}, {}},
     "80 100 120 140 160 180 200",
     "80 100 120 140 160 180 200 220 240 260 280"},
    // Too narrow for the legend beside the figures: under them its entries take three rows
    // between 57 and 172, two a row and then one each.
    {"ASmallPictureStillHasTwoIntervals",
     AroundTheEquilibrium,
     {},
     {135000, 120},
     200,
     150,
     3,
     {Left, 94, 172, 119, Left, 43, {0, 200000, 100000}, {0, 400, 200}, {}},
     "0 100 200",
     "0 200 400"},
    // One entry a row under the one figure line: four rows.
    {"APictureTooSmallKeepsAPlotOfOnePixel",
     AroundTheEquilibrium,
     {},
     {135000, 120},
     50,
     60,
     1,
     {Left, 81, 58, 82, Left, 17, {0, 200000, 100000}, {0, 400, 200}, {}},
     "0 100 200",
     "0 200 400"},
};

class PhasePlaneLayoutOf : public ::testing::TestWithParam<LayoutCase> {
protected:
    std::unique_ptr<PopulationLog> log = std::make_unique<PopulationLog>();

    // The case's run as records 0 to its newest, with a record far beyond every range
    // after it, which is no part of the run.
    PhasePlane plane() {
        const LayoutCase& c = GetParam();
        for (std::size_t i = 0; i < c.run.size(); ++i)
            (*log)[i] = {5.0 * double(i), c.run[i].rabbits, c.run[i].foxes};
        (*log)[c.run.size()] = {5.0 * double(c.run.size()), 1e12, 1e9};
        PhasePlane plane;
        plane.run = std::span<const PopulationRecord>(log->data(), c.run.size());
        plane.equilibrium = c.equilibrium;
        plane.trueOrbit = c.trueOrbit;
        plane.figures.assign(std::size_t(c.figureLines), {"Drift: ", "+1.00 %", ""});
        return plane;
    }
};

TEST_P(PhasePlaneLayoutOf, SpansTheRunInRoundTicks) {
    const LayoutCase& c = GetParam();
    EXPECT_EQ(phasePlaneLayout(plane(), c.width, c.height), c.expected);
}

// The scales label every tick from one end of each range to the other.
TEST_P(PhasePlaneLayoutOf, LabelsEveryTick) {
    const LayoutCase& c = GetParam();
    RecordingCanvas canvas;
    DrawPhasePlane(canvas, 1, c.width, c.height, plane());
    const std::vector<std::string> fox = textsInColor(canvas.calls, FoxColor);
    const std::vector<std::string> rabbit = textsInColor(canvas.calls, RabbitColor);
    ASSERT_FALSE(fox.empty());
    ASSERT_FALSE(rabbit.empty());
    EXPECT_EQ(fox.front(), "Foxes");
    EXPECT_EQ(rabbit.back(), c.rabbitTitle);
    EXPECT_EQ(joined(fox.begin() + 1, fox.end()), c.foxTicks);
    EXPECT_EQ(joined(rabbit.begin(), rabbit.end() - 1), c.rabbitTicks);
}

INSTANTIATE_TEST_SUITE_P(Runs, PhasePlaneLayoutOf, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
