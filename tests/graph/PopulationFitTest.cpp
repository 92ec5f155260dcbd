#include "graph/PhasePlaneDrawing.h"
#include "graph/PhasePlaneLayout.h"
#include "graph/TimePlotDrawing.h"
#include "graph/TimePlotLayout.h"
#include "support/RecordingCanvas.h"
#include "support/ScaleTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// How a failing comparison shows the runs named.
std::ostream& operator<<(std::ostream& out, const RunsBeyondView& runs) {
    out << (runs.run ? "the run" : "not the run");
    for (const int number : runs.kept)
        out << " #" << number;
    return out;
}

namespace {

// A run that stays around the equilibrium, and runs beside it that reach far or not, that
// left the range or not.
const std::vector<PopulationRecord> Around = {{0, 90000, 50}, {5, 180000, 250}};
const std::vector<PopulationRecord> Boundless = {{0, 100000, 100}, {10, 1e299, 1e299}};
const std::vector<PopulationRecord> Near = {{0, 100000, 100}, {10, 200000, 300}};

struct FitCase {
    const char* name;
    const std::vector<PopulationRecord>* live;
    bool liveLeft;
    const std::vector<PopulationRecord>* kept;
    bool keptLeft;
    PlotZoom zoom;
    AxisRange rabbits;
    AxisRange foxes;
    RunsBeyondView beyond;
};

// The phase plane of the layout tests (640 x 480, three figure lines: at most six rabbit and
// nine fox intervals) with the run and kept run #3, the ranges worked out by hand.
const FitCase PlaneCases[] = {
    // What stayed in range spans 90000..180000 rabbits and 50..250 foxes; the run that left
    // counts up to as far again beyond: 270000 and 450. With 5 % margins, 81000..279000 in
    // steps of 50000, 30..470 in steps of 100 (ten of 50 would be one too many).
    {"ARunThatGrewWithoutBoundBeforeItLeftKeepsToTheRest",
     &Around,
     false,
     &Boundless,
     true,
     {},
     {50000, 300000, 50000},
     {0, 500, 100},
     {false, {3}}},
    // The same run, in range, counts whole: 0..1.05e299 in steps of 2e298 on both axes.
    {"ARunInRangeCountsWholeHoweverFar",
     &Around,
     false,
     &Boundless,
     false,
     {},
     {0, 1.2e299, 2e298},
     {0, 1.2e299, 2e298},
     {}},
    // Within reach of the rest, a run that left counts whole: 84500..205500 rabbits and
    // 37.5..312.5 foxes.
    {"ARunThatLeftNearTheRestCountsWhole",
     &Around,
     false,
     &Near,
     true,
     {},
     {50000, 250000, 50000},
     {0, 350, 50},
     {}},
    {"TheLiveRunThatLeftIsNamedAsTheRun",
     &Boundless,
     true,
     &Around,
     false,
     {},
     {50000, 300000, 50000},
     {0, 500, 100},
     {true, {}}},
    // Nothing else to keep to: the runs that left count whole, 85500..184500 and 40..260.
    {"WithNothingInRangeTheRunsThatLeftCountWhole",
     &Around,
     true,
     &Around,
     true,
     {},
     {80000, 200000, 20000},
     {0, 300, 50},
     {}},
    // Zoomed, a view leaves out what it leaves out by choice.
    {"AZoomedViewNamesNoRun",
     &Around,
     false,
     &Boundless,
     true,
     {std::nullopt, ViewSpan{100000, 150000}, ViewSpan{100, 200}},
     {100000, 150000, 10000},
     {100, 200, 20},
     {}},
};

PhasePlane planeOf(const FitCase& c) {
    PhasePlane plane;
    plane.run = *c.live;
    plane.runLeftRange = c.liveLeft;
    plane.figures.assign(3, {"Drift: ", "+1.00 %", ""});
    plane.keptRuns = {
        {.records = *c.kept, .color = 0x00A0FF, .number = 3, .leftRange = c.keptLeft}};
    plane.zoom = c.zoom;
    return plane;
}

std::string noteOf(const RunsBeyondView& beyond) {
    if (!beyond.any())
        return "";
    return std::string("Left the range, partly beyond the view: ") +
           (beyond.run ? "the run" : "#3");
}

// The black texts' line that begins as the note does, or none.
std::string drawnNote(const std::vector<std::string>& calls) {
    const std::vector<std::string> black = textsInColor(calls, platform::clBlack);
    const auto note = std::find_if(black.begin(), black.end(), [](const std::string& text) {
        return text.rfind("Left the range, partly", 0) == 0;
    });
    return note == black.end() ? "" : *note;
}

TEST(PopulationFit, APhasePlaneFitsWhatStayedInRangeAndNamesWhatItLeavesOut) {
    for (const FitCase& c : PlaneCases) {
        const PhasePlane plane = planeOf(c);
        const PhasePlaneLayout layout = phasePlaneLayout(plane, 640, 480);
        EXPECT_EQ(layout.rabbits, c.rabbits) << c.name;
        EXPECT_EQ(layout.foxes, c.foxes) << c.name;
        EXPECT_EQ(layout.beyondView, c.beyond) << c.name;
        RecordingCanvas canvas;
        DrawPhasePlane(canvas, 1, 640, 480, plane);
        EXPECT_EQ(drawnNote(canvas.calls), noteOf(c.beyond)) << c.name;
    }
}

// The time plot keeps its populations to the rest alike (six intervals up: 30..470 foxes in
// steps of 100) while its time holds every run: 0..10 in steps of 2.
TEST(PopulationFit, ATimePlotFitsItsPopulationsAlikeAndAllTimes) {
    TimePlot plot;
    plot.run = Around;
    plot.keptRuns = {{.records = Boundless, .color = 0x00A0FF, .number = 3, .leftRange = true}};
    const TimePlotLayout layout = timePlotLayout(plot, 640, 320);
    EXPECT_EQ(layout.time, (AxisRange{0, 10, 2}));
    EXPECT_EQ(layout.rabbits, (AxisRange{50000, 300000, 50000}));
    EXPECT_EQ(layout.foxes, (AxisRange{0, 500, 100}));
    EXPECT_EQ(layout.beyondView, (RunsBeyondView{false, {3}}));
    RecordingCanvas canvas;
    DrawTimePlot(canvas, 1, 640, 320, plot);
    EXPECT_EQ(drawnNote(canvas.calls), "Left the range, partly beyond the view: #3");
}

} // namespace
