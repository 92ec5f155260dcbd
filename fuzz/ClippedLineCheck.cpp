/*
 * Checks a line clipped to ShortRange against the line it came from, calling fail with both lines'
 * coordinates on a mismatch. checkClippedLine first decides whether anything should have been
 * drawn at all, then checkEnd judges each end separately.
 */
#include "ClippedLineCheck.h"

#include "Failure.h"

#include <string>

namespace {

// Rounding a cut end to whole units moves it by at most half a unit either way.
constexpr long double RoundingDistance = 1.0L;

std::string shown(PlanePoint p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

std::string shown(const PlaneSegment& s) {
    return shown(s.from) + "-" + shown(s.to);
}

// Inside the range but outside the same range shrunk by one, which leaves just its outermost
// units.
bool onRangeEdge(PlanePoint p) {
    return ShortRange.contains(p) && !ShortRange.grown(-1).contains(p);
}

void checkEnd(PlanePoint drawnEnd, PlanePoint recordedEnd, const PlaneSegment& recorded,
              const PlaneSegment& drawn) {
    const std::string lines = shown(recorded) + " drawn as " + shown(drawn);
    if (ShortRange.contains(recordedEnd)) {
        if (drawnEnd != recordedEnd)
            fail(lines + ": an end in range moved");
        return;
    }
    // Half a unit off in both x and y is about 0.71 in all, within the distance of 1 allowed.
    if (!liesAlong(drawnEnd, recorded, RoundingDistance))
        fail(lines + ": a cut end off the line");
    if (!onRangeEdge(drawnEnd))
        fail(lines + ": a cut end not on the range's edge");
}

} // namespace

void checkClippedLine(const PlaneSegment& recorded, const std::optional<PlaneSegment>& drawn) {
    // A line that only grazes the outermost unit, with both ends outside, may be drawn or not,
    // since rounding can decide it.
    const bool mustShow = ShortRange.contains(recorded.from) || ShortRange.contains(recorded.to) ||
                          meetsBox(recorded, ShortRange.grown(-1));
    if (!drawn) {
        if (mustShow)
            fail(shown(recorded) + " passes through the range but nothing was drawn");
        return;
    }
    // Beyond a rounding error from the range, nothing of the line can be drawn.
    if (!meetsBox(recorded, ShortRange.grown(1)))
        fail(shown(recorded) + " misses the range but was drawn as " + shown(*drawn));
    // Ends are paired in order, so a line drawn in the reverse direction does not count as the
    // same.
    checkEnd(drawn->from, recorded.from, recorded, *drawn);
    checkEnd(drawn->to, recorded.to, recorded, *drawn);
}
