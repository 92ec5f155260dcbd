#pragma once

#include "platform/Color.h"

#include <string>
#include <vector>

// What the sweep plot shows: one figure of each run of a sweep's grid over the values the
// grid sweeps. With one swept quantity, the figure against it, a point for each run joined
// by a curve that breaks where a run leaves the figure undefined; with two, a colour map of
// a cell for each run, the first quantity across and the second up, beside a colour bar.
// The analysis works the values out; the graph only draws them.

// A swept quantity: its values in the grid's order, evenly spaced by differences or, on a
// logarithmic axis, by ratios; the first may be the larger.
struct SweepPlotAxis {
    std::string title;
    std::vector<double> values;
    bool logarithmic = false;
};

struct SweepPlot {
    // One or two; the first varies slowest in the grid.
    std::vector<SweepPlotAxis> axes;
    // Each run's figure in the grid's order, NaN where the run leaves it undefined; fewer
    // than the grid holds while the sweep goes on, the runs after them not drawn.
    std::vector<double> figures;
    std::string figureTitle;
    platform::TColor curveColor = platform::clBlack;
    // The present model's value of each swept quantity; empty when there is none to mark.
    std::vector<double> present;
};
