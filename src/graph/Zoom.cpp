/*
 * Turns pixels and zoom gestures into axis spans, by way of places from 0 at the range's low end
 * to 1 at its high end.
 */
#include "graph/Zoom.h"

#include <algorithm>
#include <limits>

namespace {

using L = long double;

L valueAt(const AxisRange& shown, double place) {
    return L(shown.min) + (L(shown.max) - shown.min) * place;
}

// The span from low to high within the doubles, and not below zero unless the range shown
// is.
ViewSpan heldSpan(const AxisRange& shown, L low, L high) {
    constexpr L Largest = std::numeric_limits<double>::max();
    const L lowest = shown.min < 0 ? -Largest : 0;
    return {double(std::clamp(low, lowest, Largest)), double(std::clamp(high, lowest, Largest))};
}

} // namespace

double placeBetween(int pixel, int from, int to) {
    // The ends may run either way: from 300 to 100, pixel 250 gives 0.25. Equal ends would divide
    // by zero.
    if (from == to)
        return 0.5;
    return std::clamp(double(pixel - from) / double(to - from), 0.0, 1.0);
}

ViewSpan zoomedAbout(const AxisRange& shown, double place, double factor) {
    // The value at the place stays put: for 0 to 100, place 0.25 and factor 0.5 give 12.5 to 62.5.
    const L at = valueAt(shown, place);
    return heldSpan(shown, at - (at - shown.min) * factor, at + (L(shown.max) - at) * factor);
}

ViewSpan spanBetween(const AxisRange& shown, double from, double to) {
    const auto [low, high] = std::minmax(from, to);
    return heldSpan(shown, valueAt(shown, low), valueAt(shown, high));
}
