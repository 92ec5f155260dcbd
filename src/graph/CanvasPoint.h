#pragma once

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

// The point rounded to the canvas's units; nothing for a point that has no place, a value
// that is no finite number or lies beyond the canvas's 32-bit coordinates.
std::optional<Pixel> pixelAt(CanvasPoint point);
