#include "graph/DashedLine.h"

#include <cmath>

DashedLine::DashedLine(platform::Canvas& canvas, int scale, const DashPattern& pattern)
    : canvas_(canvas) {
    for (std::size_t i = 0; i < lengths_.size(); ++i)
        lengths_[i] = pattern[i] * scale;
}

void DashedLine::start(CanvasPoint point) {
    moveTo(point);
    at_ = point;
    part_ = 0;
    left_ = lengths_[0];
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
        part_ = (part_ + 1) % lengths_.size();
        inDash_ = part_ % 2 == 0;
        left_ = lengths_[part_];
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

StrokedCurve::StrokedCurve(platform::Canvas& canvas, int scale, const DashPattern* pattern)
    : canvas_(canvas) {
    if (pattern)
        dashed_.emplace(canvas, scale, *pattern);
}

void StrokedCurve::to(CanvasPoint point) {
    if (dashed_) {
        if (started_)
            dashed_->to(point);
        else
            dashed_->start(point);
        started_ = true;
        return;
    }
    const std::optional<Pixel> here = pixelAt(point);
    if (here && !previous_)
        canvas_.MoveTo(here->x, here->y);
    else if (here && *here != *previous_)
        canvas_.LineTo(here->x, here->y);
    previous_ = here;
}
