#include "graph/TangentArrow.h"

#include "graph/RunPalette.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

using platform::Canvas;

namespace {

using L = long double;

// The sides of the head lie this far from the shaft: 25 degrees.
constexpr L HeadCos = 0.90630778703664996L;
constexpr L HeadSin = 0.42261826174069944L;

struct Box {
    L left, top, right, bottom;
};

// The part of the segment from p to q inside the box (Liang and Barsky's clipping), or
// nothing where none is.
std::optional<std::pair<CanvasPoint, CanvasPoint>> clipped(CanvasPoint p, CanvasPoint q,
                                                           const Box& box) {
    const L dx = q.x - p.x;
    const L dy = q.y - p.y;
    L enter = 0;
    L leave = 1;
    const auto edge = [&](L towards, L room) {
        if (towards == 0)
            return room >= 0;
        const L t = room / towards;
        if (towards < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        return enter <= leave;
    };
    if (!edge(-dx, p.x - box.left) || !edge(dx, box.right - p.x) || !edge(-dy, p.y - box.top) ||
        !edge(dy, box.bottom - p.y))
        return std::nullopt;
    return std::pair{CanvasPoint{p.x + enter * dx, p.y + enter * dy},
                     CanvasPoint{p.x + leave * dx, p.y + leave * dy}};
}

void line(Canvas& canvas, CanvasPoint p, CanvasPoint q, const Box& box) {
    const auto inside = clipped(p, q, box);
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
    if (!(length > 0) || !std::isfinite(length))
        return;
    // The direction on the canvas, whose scales differ from the plane's.
    const L ux = (to.x - from.x) / length;
    const L uy = (to.y - from.y) / length;
    const Box box{L(layout.left) * s, L(layout.top) * s, L(layout.right - 1) * s,
                  L(layout.bottom - 1) * s};

    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenColor(TangentStepColor);
    canvas.setPenWidth(s);
    const L reach = L(TangentReach) * s;
    line(canvas, along(from, ux, uy, -reach), along(from, ux, uy, std::max(reach, length)), box);

    canvas.setPenWidth(2 * s);
    line(canvas, from, to, box);
    const L head = L(ArrowHeadLength) * s;
    for (const L side : {HeadSin, -HeadSin}) {
        // The shaft's direction turned by the head's angle, pointing back from the end.
        const L bx = -(ux * HeadCos - uy * side);
        const L by = -(uy * HeadCos + ux * side);
        line(canvas, to, along(to, bx, by, head), box);
    }
}
