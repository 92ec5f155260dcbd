#pragma once

#include "graph/CanvasPoint.h"
#include "graph/ClipBox.h"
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
// (multiplied by the scale) with the canvas's solid pen, which is all a canvas draws. Given
// a box, it draws only what lies within it; the dashes keep their places along the curve.
class DashedLine {
public:
    DashedLine(platform::Canvas& canvas, int scale, const DashPattern& pattern = Dashes,
               std::optional<ClipBox> clip = std::nullopt);

    // The curve begins at the point, with a dash.
    void start(CanvasPoint point);
    // It goes on to the point.
    void to(CanvasPoint point);

private:
    // Along the segment from `from` by (dx, dy), of the length, from `begin` along it to its
    // point `end`: a line for each dash, the pen moved over each gap.
    void walk(CanvasPoint from, long double dx, long double dy, long double length,
              long double begin, CanvasPoint end);
    // On along the pattern by the distance, drawing nothing.
    void skip(long double distance);
    void nextPart();
    void moveTo(CanvasPoint point);
    void lineTo(CanvasPoint point);

    platform::Canvas& canvas_;
    std::array<long double, 4> lengths_;
    long double period_ = 0;
    std::optional<ClipBox> clip_;
    std::size_t part_ = 0;
    long double left_ = 0;
    bool inDash_ = true;
    CanvasPoint at_;
    // Where the pen was last sent, unrounded, and the pixel it stands on there, if any.
    CanvasPoint penAt_;
    std::optional<Pixel> pen_;
};

// A curve through places on the canvas, solid or in a dash pattern: solid, a line to each
// pixel other than the one before it, so that drawing from a to b and then on from b to c
// draws the lines of drawing from a to c. Given a box, only what lies within it, each line
// that crosses an edge cut there, which keeps that so.
class StrokedCurve {
public:
    StrokedCurve(platform::Canvas& canvas, int scale, const DashPattern* pattern = nullptr,
                 std::optional<ClipBox> clip = std::nullopt);

    void to(CanvasPoint point);

private:
    void lineOn(std::optional<Pixel> here);

    platform::Canvas& canvas_;
    std::optional<DashedLine> dashed_;
    std::optional<ClipBox> clip_;
    bool started_ = false;
    std::optional<Pixel> previous_;
    // The last point that was a finite place.
    std::optional<CanvasPoint> last_;
};

// Draws the part of the segment from `from` to `to` within the box on the canvas, whose pen
// stands on `pen` if anywhere, and says where it stands then: on the pixel of `to` where that
// is inside, nowhere otherwise.
std::optional<Pixel> drawClipped(platform::Canvas& canvas, const ClipBox& box, CanvasPoint from,
                                 CanvasPoint to, std::optional<Pixel> pen);
