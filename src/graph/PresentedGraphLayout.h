#pragma once

#include "graph/TimePlotLayout.h"

#include <vector>

// The main graph as the full-screen view draws it, at any size: foxes on the left scale from
// 0 to 600 and rabbits on the right from 0 to 600 000, counted in thousands, as in the
// window, and time across from 0 to the run's planned end, labelled at round values. Places
// are at scale 1, in the picture's units.
struct PresentedGraphLayout {
    // The plot area with its three ranges; the time range spans exactly the planned run.
    TimePlotLayout plot;
    // The labelled times, from 0 to the planned end at most.
    std::vector<double> timeTicks;

    bool operator==(const PresentedGraphLayout&) const = default;
};

// The layout of a picture of width x height for a run planned to end at time `plannedEnd`.
PresentedGraphLayout presentedGraphLayout(double plannedEnd, int width, int height);
