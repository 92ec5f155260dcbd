/*
 * Turns a curve given point by point into moves and lines on a canvas. StrokedCurve hands its
 * points to a DashedLine when it has a pattern and draws solid lines itself otherwise; both pass
 * lines that cross the box's edges to drawClipped. Each remembers the pixel it left the pen on, so
 * nothing else may move the canvas's pen while a curve is being drawn.
 */
#include "graph/DashedLine.h"

#include <cmath>
#include <utility>

namespace {

bool isPlace(CanvasPoint point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

} // namespace

std::optional<Pixel> drawClipped(platform::Canvas& canvas, const ClipBox& box, CanvasPoint from,
                                 CanvasPoint to, std::optional<Pixel> pen) {
    const auto part = clippedSegment(from, to, box);
    if (!part)
        return std::nullopt;
    const std::optional<Pixel> enter = pixelAt(part->first);
    const std::optional<Pixel> leave = pixelAt(part->second);
    if (!enter || !leave)
        return std::nullopt;
    // No move when the pen already stands on the entry pixel, so lines that join inside the box
    // follow on directly.
    if (pen != enter)
        canvas.MoveTo(enter->x, enter->y);
    if (*leave != *enter)
        canvas.LineTo(leave->x, leave->y);
    // A line cut at an edge stops short of `to`, so the pen counts as nowhere and the next line
    // begins with a move.
    return box.holds(to) ? leave : std::nullopt;
}

DashedLine::DashedLine(platform::Canvas& canvas, int scale, const DashPattern& pattern,
                       std::optional<ClipBox> clip)
    : canvas_(canvas), clip_(clip) {
    for (std::size_t i = 0; i < lengths_.size(); ++i) {
        // Dashes at scale 4 become 24, 16, 24, 16, with a period of 80.
        lengths_[i] = pattern[i] * scale;
        period_ += lengths_[i];
    }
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
    // No length can be walked to or from a point that is not finite: the pattern keeps its place
    // and the curve resumes from the next finite point.
    if (!std::isfinite(length)) {
        moveTo(point);
        return;
    }
    if (!clip_ || (clip_->holds(from) && clip_->holds(point))) {
        walk(from, dx, dy, length, 0, point);
        return;
    }
    // Only the part within the box is walked dash by dash: the rest may be farther than
    // any number of dashes could be.
    const auto part = clippedSegment(from, point, *clip_);
    if (!part) {
        // Nothing shows, but the pattern still advances, so that dashes keep their places when the
        // curve comes back.
        skip(length);
        moveTo(point);
        return;
    }
    const long double begin = std::hypot(part->first.x - from.x, part->first.y - from.y);
    const long double end = std::hypot(part->second.x - from.x, part->second.y - from.y);
    if (begin > 0) {
        skip(begin);
        // Entering in a gap needs no move here: walk makes one where the gap ends.
        if (inDash_)
            moveTo(part->first);
    }
    walk(from, dx, dy, length, begin, part->second);
    if (end < length) {
        skip(length - end);
        moveTo(point);
    }
}

void DashedLine::walk(CanvasPoint from, long double dx, long double dy, long double length,
                      long double begin, CanvasPoint end) {
    const long double stop = std::hypot(end.x - from.x, end.y - from.y);
    long double done = begin;
    // With Dashes at scale 1 and a fresh start, a segment of 13 draws to 6, moves to 10 and draws
    // to 13, leaving 3 of that dash for the next segment. A segment of length 0 never enters the
    // loop, so nothing is divided by it.
    while (stop - done > left_) {
        done += left_;
        const CanvasPoint turn{from.x + dx * done / length, from.y + dy * done / length};
        if (inDash_)
            lineTo(turn);
        else
            moveTo(turn);
        nextPart();
    }
    left_ -= stop - done;
    if (inDash_)
        lineTo(end);
}

void DashedLine::skip(long double distance) {
    if (distance <= left_) {
        left_ -= distance;
        return;
    }
    // Whole periods change nothing and are dropped, so the loop below stays short however far the
    // distance. With Dashes at scale 1 and 6 left, skipping 33 leaves 27, then 7 after the period
    // of 20: past the gap of 4 and 3 into the second dash.
    distance = std::fmod(distance - left_, period_);
    nextPart();
    while (distance > lengths_[part_]) {
        distance -= lengths_[part_];
        nextPart();
    }
    left_ = lengths_[part_] - distance;
}

void DashedLine::nextPart() {
    part_ = (part_ + 1) % lengths_.size();
    inDash_ = part_ % 2 == 0;
    left_ = lengths_[part_];
}

void DashedLine::moveTo(CanvasPoint point) {
    penAt_ = point;
    // Outside the box the pen has no pixel, but penAt_ keeps the true point, from which the next
    // line is cut.
    pen_ = clip_ && !clip_->holds(point) ? std::nullopt : pixelAt(point);
    if (pen_)
        canvas_.MoveTo(pen_->x, pen_->y);
}

void DashedLine::lineTo(CanvasPoint point) {
    const CanvasPoint from = std::exchange(penAt_, point);
    if (clip_ && !(clip_->holds(from) && clip_->holds(point))) {
        pen_ = drawClipped(canvas_, *clip_, from, point, pen_);
        return;
    }
    const std::optional<Pixel> next = pixelAt(point);
    if (next && pen_ && *next != *pen_)
        canvas_.LineTo(next->x, next->y);
    else if (next && !pen_)
        canvas_.MoveTo(next->x, next->y);
    if (next)
        pen_ = next;
}

StrokedCurve::StrokedCurve(platform::Canvas& canvas, int scale, const DashPattern* pattern,
                           std::optional<ClipBox> clip)
    : canvas_(canvas), clip_(clip) {
    if (pattern)
        dashed_.emplace(canvas, scale, *pattern, clip);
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
    // A point that is not finite clears last_, so the curve breaks there and no line bridges the
    // hole.
    const std::optional<CanvasPoint> from =
        std::exchange(last_, isPlace(point) ? std::optional(point) : std::nullopt);
    if (!clip_ || (clip_->holds(point) && (!from || clip_->holds(*from)))) {
        lineOn(pixelAt(point));
        return;
    }
    previous_ = from ? drawClipped(canvas_, *clip_, *from, point, previous_) : std::nullopt;
}

void StrokedCurve::lineOn(std::optional<Pixel> here) {
    if (here && !previous_)
        canvas_.MoveTo(here->x, here->y);
    else if (here && *here != *previous_)
        canvas_.LineTo(here->x, here->y);
    // Set even when there is no pixel, so that the next point starts with a move.
    previous_ = here;
}
