#pragma once

#include "graph/AxisRange.h"
#include "graph/CanvasPoint.h"
#include "graph/Legend.h"
#include "graph/PopulationFit.h"
#include "graph/RunExtents.h"
#include "graph/TimePlot.h"

#include <vector>

// Where the time plot's parts lie in a picture: time across, rabbits on the left scale (in
// thousands where they are many) and foxes on the right, both up; the legend above the plot
// area.
struct TimePlotLayout {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    AxisRange time;
    AxisRange rabbits;
    AxisRange foxes;
    // The runs that left the range and reach beyond the fitted ranges.
    RunsBeyondView beyondView;

    bool operator==(const TimePlotLayout&) const = default;
};

// The layout over a picture of width x height screen pixels: each axis not zoomed fitted to
// what the plot shows (of runs that left the range, what PopulationFit holds), each zoomed
// axis spanning what it was zoomed to.
TimePlotLayout timePlotLayout(const TimePlot& plot, int width, int height);
// The same, the live run's extents kept in `run` while it grows.
TimePlotLayout timePlotLayout(const TimePlot& plot, int width, int height, RunExtents& run);

// A value's place between two pixels, the range's ends on them, unrounded.
inline long double placeAlong(const AxisRange& range, double value, int from, int to) {
    using L = long double;
    return from + (L(value) - range.min) / (L(range.max) - range.min) * (to - from);
}

// The places of a time and a population at a scale, unrounded. Inline: a picture places
// every record of its runs.
inline long double timeX(const TimePlotLayout& layout, double time, int scale) {
    return placeAlong(layout.time, time, layout.left, layout.right - 1) * scale;
}
inline long double rabbitsY(const TimePlotLayout& layout, double rabbits, int scale) {
    return placeAlong(layout.rabbits, rabbits, layout.bottom - 1, layout.top) * scale;
}
inline long double foxesY(const TimePlotLayout& layout, double foxes, int scale) {
    return placeAlong(layout.foxes, foxes, layout.bottom - 1, layout.top) * scale;
}

// What the legend names: the live run's rabbits and foxes, each kept run, and each series of
// counts observed.
std::vector<LegendEntry> timePlotLegend(const TimePlot& plot);

inline constexpr int TimePlotLegendTop = 4;
