/*
 * Picks a figure's colour by its place among equal steps from low to high.
 */
#include "graph/SweepColorScale.h"

#include <algorithm>
#include <cmath>

platform::TColor sweepScaleColor(double value, double low, double high) {
    if (std::isnan(value))
        return UndefinedFigureColor;
    constexpr long double Steps = SweepScaleColors.size();
    const long double share =
        high > low ? ((long double)value - low) / ((long double)high - low) : 0.5L;
    // A value equal to high floors to Steps, one past the last index.
    const long double step = std::clamp(std::floor(share * Steps), 0.0L, Steps - 1);
    return SweepScaleColors[std::size_t(step)];
}
