#pragma once

#include "platform/Numbers.h"

#include <cmath>
#include <optional>

// A point of a canvas before rounding, at any scale.
struct CanvasPoint {
    long double x = 0;
    long double y = 0;
};

// Integer canvas coordinates.
struct Pixel {
    int x = 0;
    int y = 0;

    bool operator==(const Pixel&) const = default;
};

// Canvas coordinates are 32-bit; a place beyond this is no place.
inline constexpr long double FarthestCoordinate = 1 << 30;

// The point rounded to the canvas's units; nothing for a point that has no place, a value
// that is no finite number or lies beyond the canvas's 32-bit coordinates. Inline: a
// picture places every record of its runs.
inline std::optional<Pixel> pixelAt(CanvasPoint point) {
    const auto placeable = [](long double value) {
        return std::isfinite(value) && std::fabs(value) < FarthestCoordinate;
    };
    if (!placeable(point.x) || !placeable(point.y))
        return std::nullopt;
    return Pixel{int(platform::Round(point.x)), int(platform::Round(point.y))};
}
