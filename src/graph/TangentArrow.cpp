/*
 * Draws a step in two passes that share one unit vector and one clip box: a thin line through the
 * start, then the heavier shaft with the two sides of its head. The vector is taken between canvas
 * points, after the plane's scales have been applied. Each stroke is clipped first and rounded to
 * pixels afterwards.
 */
#include "graph/TangentArrow.h"

#include "graph/ClipBox.h"
#include "graph/RunPalette.h"

#include <algorithm>
#include <cmath>
#include <optional>

using platform::Canvas;

namespace {

using L = long double;

// The sides of the head lie this far from the shaft: 25 degrees.
constexpr L HeadCos = 0.90630778703664996L;
constexpr L HeadSin = 0.42261826174069944L;

void line(Canvas& canvas, CanvasPoint p, CanvasPoint q, const ClipBox& box) {
    const auto inside = clippedSegment(p, q, box);
    if (!inside)
        return;
    const std::optional<Pixel> from = pixelAt(inside->first);
    const std::optional<Pixel> to = pixelAt(inside->second);
    if (!from || !to)
        return;
    canvas.MoveTo(from->x, from->y);
    canvas.LineTo(to->x, to->y);
}

CanvasPoint along(CanvasPoint p, L ux, L uy, L distance) {
    return {p.x + ux * distance, p.y + uy * distance};
}

} // namespace

void drawTangentStep(Canvas& canvas, int s, const PhasePlaneLayout& layout,
                     const TangentStep& step) {
    const CanvasPoint from = canvasPoint(layout, step.from, s);
    const CanvasPoint to = canvasPoint(layout, step.to, s);
    const L length = std::hypot(to.x - from.x, to.y - from.y);
    // Written as a negation so that a NaN length is turned away too; a zero length would divide by
    // zero below.
    if (!(length > 0) || !std::isfinite(length))
        return;
    // The direction on the canvas, whose scales differ from the plane's.
    const L ux = (to.x - from.x) / length;
    const L uy = (to.y - from.y) / length;
    const ClipBox box = plotBox(layout, s);

    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenColor(TangentStepColor);
    canvas.setPenWidth(s);
    const L reach = L(TangentReach) * s;
    // Forward, the thin line reaches at least the step's end: at scale 1 a step of 100 pixels gets
    // 60 back and 100 forward, one of 20 gets 60 each way.
    line(canvas, along(from, ux, uy, -reach), along(from, ux, uy, std::max(reach, length)), box);

    canvas.setPenWidth(2 * s);
    line(canvas, from, to, box);
    const L head = L(ArrowHeadLength) * s;
    // At scale 1 a shaft pointing right gets sides that end about 8.2 pixels back from the tip and
    // 3.8 above or below it.
    for (const L side : {HeadSin, -HeadSin}) {
        // The shaft's direction turned by the head's angle, pointing back from the end.
        const L bx = -(ux * HeadCos - uy * side);
        const L by = -(uy * HeadCos + ux * side);
        line(canvas, to, along(to, bx, by, head), box);
    }
}
