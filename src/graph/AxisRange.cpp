#include "graph/AxisRange.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond the farthest value, as a share of the values' spread.
constexpr double MarginShare = 0.05;
// A spread this small beside the values is no spread: the values are one.
constexpr double NoSpread = 1e-9;

// The smallest of 1, 2 and 5 times a power of ten that is at least `least`.
double roundStep(double least, double smallest) {
    if (least <= smallest)
        return smallest;
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (double multiple : {1.0, 2.0, 5.0}) {
        if (multiple * power >= least)
            return multiple * power;
    }
    return 10 * power;
}

} // namespace

void Extent::add(double value) {
    if (std::isfinite(value)) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
}

AxisRange axisRange(Extent extent, double smallestStep, int maxIntervals, bool withMargin) {
    if (extent.empty())
        extent = {0, 0};
    const double spread = extent.high - extent.low;
    const double magnitude = std::max(std::fabs(extent.low), std::fabs(extent.high));
    // A single value, or values that differ in their last digits only, stand in the middle
    // of a range of their own size's twentieth on each side.
    double margin = withMargin ? std::max(spread * MarginShare, smallestStep) : 0;
    if (spread <= magnitude * NoSpread)
        margin = std::max({margin, magnitude * MarginShare, smallestStep});
    // Populations below zero are no part of the picture unless the run has some.
    const double from = extent.low >= 0 ? std::max(extent.low - margin, 0.0) : extent.low - margin;
    const double to = extent.high + margin;
    double step = roundStep((to - from) / maxIntervals, smallestStep);
    for (;;) {
        const AxisRange range{std::floor(from / step) * step, std::ceil(to / step) * step, step};
        if ((range.max - range.min) / step <= maxIntervals)
            return range;
        step = roundStep(step * 1.5, smallestStep);
    }
}
