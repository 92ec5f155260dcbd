#pragma once

#include "graph/AxisRange.h"
#include "graph/CanvasPoint.h"
#include "graph/Legend.h"
#include "graph/PhasePlane.h"
#include "graph/PopulationFit.h"
#include "graph/RunExtents.h"

#include <optional>
#include <vector>

// Where the phase plane's parts lie in a picture: rabbits across, foxes up.

// The plot area at scale 1 (right and bottom exclusive, like a rectangle) and the ranges it
// spans. The figures stand above the plot area, the fox scale on its left, the rabbit scale
// under it.
struct PhasePlaneLayout {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // Where the legend begins, in the band above the plot area: right of the figures, or in a
    // narrow picture under them.
    int legendLeft = 0;
    int legendTop = 0;
    AxisRange rabbits;
    AxisRange foxes;
    // The runs that left the range and reach beyond the fitted ranges.
    RunsBeyondView beyondView;

    bool operator==(const PhasePlaneLayout&) const = default;
};

// The layout over a picture of width x height screen pixels: on each axis not zoomed, a range
// of round ticks that holds, with a margin, every record of the runs, the true orbit, the
// equilibrium and the data (of runs that left the range, what PopulationFit holds); on each
// zoomed axis, the span it was zoomed to.
PhasePlaneLayout phasePlaneLayout(const PhasePlane& plane, int width, int height);
// The same, the live run's extents kept in `run` while it grows.
PhasePlaneLayout phasePlaneLayout(const PhasePlane& plane, int width, int height, RunExtents& run);

// A state's place on the canvas at a scale, unrounded; the ends of the ranges lie on the
// plot area's first and last column and row. Inline: a picture places every record of its
// runs.
inline CanvasPoint canvasPoint(const PhasePlaneLayout& layout, PhasePoint state, int scale) {
    using L = long double;
    const L across = (L(state.rabbits) - layout.rabbits.min) /
                     (L(layout.rabbits.max) - layout.rabbits.min) *
                     (layout.right - 1 - layout.left);
    const L up = (L(state.foxes) - layout.foxes.min) / (L(layout.foxes.max) - layout.foxes.min) *
                 (layout.bottom - 1 - layout.top);
    return {(layout.left + across) * scale, (layout.bottom - 1 - up) * scale};
}

// What the legend names: the live run, the true orbit, the marks, each kept run, and the
// counts observed.
std::vector<LegendEntry> phasePlaneLegend(const PhasePlane& plane);

// Whether both counts were observed at the point, which gives it a place in the plane.
inline bool isPair(const ObservedPoint& point) {
    return point.rabbits && point.foxes;
}

// The colour of the observed pairs' marks: black, as the live run they are compared with.
inline constexpr platform::TColor ObservedPairColor = platform::clBlack;

// The caption lines above the plot area: their top at FiguresTop + FigureLineHeight·i.
inline constexpr int FiguresTop = 4;
inline constexpr int FigureLineHeight = 13;
// Where the fox scale's labels end, as on the graph.
inline constexpr int FoxLabelsRight = 52;
