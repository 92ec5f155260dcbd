#pragma once

#include "graph/ObservedData.h"
#include "graph/ViewSpan.h"
#include "platform/Color.h"
#include "platform/Numbers.h"
#include "simulation/ModelParameters.h"
#include "simulation/PopulationLog.h"
#include "simulation/TangentStep.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What the phase plane shows: the run as rabbits against foxes, around the equilibrium,
// beside the closed orbit the true system would follow from the same start, with the run's
// figures, runs kept for comparison in their own colours, and counts observed where both
// were counted. The analysis works these out; the graph only draws them.

// One figure as shown: its caption and value, or, where the run does not define it, no
// value and the reason.
struct FigureLine {
    std::string caption;
    std::string value;
    std::string reason;
};

// A run shown beside the live one: its records in its colour, solid or dotted, named by its
// number and the name given to it, in the Latin-1 letters the canvas writes (empty for none),
// the unit its model's time counts in, by which the time plot tells whether it goes with the
// data's times, and whether it left the range (a fitted view then holds it only near the rest).
struct ComparedRun {
    std::span<const PopulationRecord> records;
    platform::TColor color = 0;
    int number = 0;
    bool dotted = false;
    std::string timeUnit{ProgramTimeUnit};
    std::string name{};
    bool leftRange = false;
};

// The run as a legend names it: "#3", or "#3 Fast foxes".
inline std::string legendName(const ComparedRun& run) {
    const std::string number = "#" + platform::intToText(run.number);
    return run.name.empty() ? number : number + " " + run.name;
}

struct PhasePlane {
    // The live run: records 0 to its newest.
    std::span<const PopulationRecord> run;
    // The equilibrium; none for a system without one.
    std::optional<PhasePoint> equilibrium;
    // The true system's closed orbit through the run's start, in order; empty when it has
    // none.
    std::vector<PhasePoint> trueOrbit;
    std::vector<FigureLine> figures;
    std::vector<ComparedRun> keptRuns;
    // Counts observed, each pair of them a mark; none when no data are shown.
    std::shared_ptr<const ObservedData> data;
    // The live run's entry in the legend.
    std::string runLabel = "Run";
    // The live run's newest step as a step along the tangent at its start, shown as an arrow
    // after a single step; none otherwise.
    std::optional<TangentStep> tangentStep;
    // Whether the live run left the range.
    bool runLeftRange = false;
    // The rabbits and foxes someone zoomed the picture to; the axes not zoomed fit the rest.
    PlotZoom zoom;
};
