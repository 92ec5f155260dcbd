#include "simulation/StartFieldValue.h"

#include <algorithm>
#include <cmath>

StartFieldValue startFieldValue(double start, std::int64_t upperBound) {
    // Clamped before rounding: a value past 64 bits has no whole number to round to. A value
    // that is no number stands nearest to nothing; 0 is shown.
    const double held = std::isnan(start) ? 0.0 : std::clamp(start, 0.0, double(upperBound));
    const std::int64_t shown = std::llrint(held);
    return {shown, double(shown) == start};
}
