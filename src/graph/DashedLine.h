#pragma once

#include "graph/CanvasPoint.h"
#include "platform/Canvas.h"

#include <array>
#include <optional>

// The lengths of a stroke's dashes and gaps in turn, at scale 1, beginning with a dash.
using DashPattern = std::array<int, 4>;
inline constexpr DashPattern Dashes = {6, 4, 6, 4};
inline constexpr DashPattern Dots = {2, 3, 2, 3};
inline constexpr DashPattern DashDots = {7, 3, 2, 3};
// The same for the wide lines of kept runs: gaps wider than the line, which the vector files
// draw with round ends reaching half its width into each gap, so that a gap stays open there
// too.
inline constexpr DashPattern WideDashes = {9, 6, 9, 6};
inline constexpr DashPattern WideDots = {2, 6, 2, 6};
inline constexpr DashPattern WideDashDots = {9, 5, 2, 5};

// Walks a curve through points, drawing dashes and skipping gaps of the pattern's lengths
// (multiplied by the scale) with the canvas's solid pen, which is all a canvas draws.
class DashedLine {
public:
    DashedLine(platform::Canvas& canvas, int scale, const DashPattern& pattern = Dashes);

    // The curve begins at the point, with a dash.
    void start(CanvasPoint point);
    // It goes on to the point.
    void to(CanvasPoint point);

private:
    void moveTo(CanvasPoint point);
    void lineTo(CanvasPoint point);

    platform::Canvas& canvas_;
    std::array<long double, 4> lengths_;
    std::size_t part_ = 0;
    long double left_ = 0;
    bool inDash_ = true;
    CanvasPoint at_;
    std::optional<Pixel> pen_;
};

// A curve through places on the canvas, solid or in a dash pattern: solid, a line to each
// pixel other than the one before it, so that drawing from a to b and then on from b to c
// draws the lines of drawing from a to c.
class StrokedCurve {
public:
    StrokedCurve(platform::Canvas& canvas, int scale, const DashPattern* pattern = nullptr);

    void to(CanvasPoint point);

private:
    platform::Canvas& canvas_;
    std::optional<DashedLine> dashed_;
    bool started_ = false;
    std::optional<Pixel> previous_;
};
