#pragma once

#include "graph/AxisRange.h"
#include "graph/ViewSpan.h"

// Zooming an axis of a picture from the range it shows: the span a turn of the wheel or a
// box drawn over the plot area chooses. Places along the range are fractions of it, 0 at
// its minimum and 1 at its maximum.

// The place of a pixel between the pixels the range's ends lie on, `from` for its minimum
// and `to` for its maximum, held within them.
double placeBetween(int pixel, int from, int to);

// The places of a pixel in a picture's plot area, across from its left and up from its
// bottom, where the layouts put the ranges' ends.
template <typename Layout> double placeAcross(const Layout& layout, int x) {
    return placeBetween(x, layout.left, layout.right - 1);
}
template <typename Layout> double placeUp(const Layout& layout, int y) {
    return placeBetween(y, layout.bottom - 1, layout.top);
}

// The range shown zoomed by `factor` (below 1 nearer, above 1 farther) about the value at
// `place`, which keeps its place. A zoom takes an axis below zero only where the range shown
// already is, and never beyond the largest doubles.
ViewSpan zoomedAbout(const AxisRange& shown, double place, double factor);

// The part of the range shown between two places, in either order.
ViewSpan spanBetween(const AxisRange& shown, double from, double to);
