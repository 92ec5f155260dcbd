#pragma once

#include "graph/CanvasPoint.h"

#include <optional>
#include <utility>

// The plot area of a picture as a box on the canvas, edges included. The curves and marks of
// a zoomed view go on beyond it: each is cut at its edges, so that none is drawn over the
// scales and the legend.
struct ClipBox {
    long double left = 0;
    long double top = 0;
    long double right = 0;
    long double bottom = 0;

    // Inline: a picture asks for every record of its runs.
    bool holds(CanvasPoint point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
};

// The box a layout's ranges span at a scale: its plot area from the first column and row to
// the last, where the layouts put the ranges' ends.
template <typename Layout> ClipBox plotBox(const Layout& layout, int scale) {
    using L = long double;
    return {L(layout.left) * scale, L(layout.top) * scale, L(layout.right - 1) * scale,
            L(layout.bottom - 1) * scale};
}

// The part of the segment from a to b within the box: its ends where they lie inside it,
// exactly, and where it crosses the box's edges. None where it misses the box or an end is
// no finite point.
std::optional<std::pair<CanvasPoint, CanvasPoint>> clippedSegment(CanvasPoint a, CanvasPoint b,
                                                                  const ClipBox& box);
