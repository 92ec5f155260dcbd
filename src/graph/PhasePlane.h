#pragma once

#include "simulation/PopulationLog.h"

#include <string>
#include <vector>

// What the phase plane shows: the run as rabbits against foxes, around the equilibrium,
// beside the closed orbit the true system would follow from the same start, with three
// figures. The analysis works these out; the graph only draws them.

// One figure as shown: its caption and value, or, where the run does not define it, no
// value and the reason.
struct FigureLine {
    std::string caption;
    std::string value;
    std::string reason;
};

struct PhasePlane {
    // The run: records 0 to stepCount of the log.
    const PopulationLog* log = nullptr;
    int stepCount = 0;
    PhasePoint equilibrium;
    // The true system's closed orbit through record 0, in order; empty when it has none.
    std::vector<PhasePoint> trueOrbit;
    std::vector<FigureLine> figures;
};
