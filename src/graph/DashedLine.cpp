#include "graph/DashedLine.h"

#include <cmath>

DashedLine::DashedLine(platform::Canvas& canvas, int scale, int dash, int gap)
    : canvas_(canvas), dash_(dash * scale), gap_(gap * scale) {}

void DashedLine::start(CanvasPoint point) {
    moveTo(point);
    at_ = point;
    left_ = dash_;
    inDash_ = true;
}

void DashedLine::to(CanvasPoint point) {
    const CanvasPoint from = at_;
    at_ = point;
    const long double dx = point.x - from.x;
    const long double dy = point.y - from.y;
    const long double length = std::hypot(dx, dy);
    if (!std::isfinite(length)) {
        moveTo(point);
        return;
    }
    long double done = 0;
    while (length - done > left_) {
        done += left_;
        const CanvasPoint turn{from.x + dx * done / length, from.y + dy * done / length};
        if (inDash_)
            lineTo(turn);
        else
            moveTo(turn);
        inDash_ = !inDash_;
        left_ = inDash_ ? dash_ : gap_;
    }
    left_ -= length - done;
    if (inDash_)
        lineTo(point);
}

void DashedLine::moveTo(CanvasPoint point) {
    pen_ = pixelAt(point);
    if (pen_)
        canvas_.MoveTo(pen_->x, pen_->y);
}

void DashedLine::lineTo(CanvasPoint point) {
    const std::optional<Pixel> next = pixelAt(point);
    if (next && pen_ && *next != *pen_)
        canvas_.LineTo(next->x, next->y);
    else if (next && !pen_)
        canvas_.MoveTo(next->x, next->y);
    if (next)
        pen_ = next;
}
