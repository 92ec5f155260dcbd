#include "graph/CanvasPoint.h"

#include "platform/Numbers.h"

#include <cmath>

namespace {

// Canvas coordinates are 32-bit; a place beyond this is no place.
constexpr long double FarthestCoordinate = 1 << 30;

} // namespace

std::optional<Pixel> pixelAt(CanvasPoint point) {
    const auto placeable = [](long double value) {
        return std::isfinite(value) && std::fabs(value) < FarthestCoordinate;
    };
    if (!placeable(point.x) || !placeable(point.y))
        return std::nullopt;
    return Pixel{int(platform::Round(point.x)), int(platform::Round(point.y))};
}
