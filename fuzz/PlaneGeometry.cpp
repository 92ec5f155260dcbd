#include "PlaneGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Twice the signed area of the triangle: positive when `point` is left of the segment.
__int128 side(const PlaneSegment& segment, PlanePoint point) {
    const __int128 dx = segment.to.x - segment.from.x;
    const __int128 dy = segment.to.y - segment.from.y;
    return dx * (point.y - segment.from.y) - dy * (point.x - segment.from.x);
}

PlaneBox boundingBox(const PlaneSegment& s) {
    return {std::min(s.from.x, s.to.x), std::min(s.from.y, s.to.y), std::max(s.from.x, s.to.x),
            std::max(s.from.y, s.to.y)};
}

} // namespace

// Separating axes: the two box axes, then the segment's normal, which separates the box
// exactly when all four corners lie strictly on one side of the segment's line.
bool meetsBox(const PlaneSegment& segment, const PlaneBox& box) {
    const PlaneBox bounds = boundingBox(segment);
    if (bounds.right < box.left || bounds.left > box.right || bounds.bottom < box.top ||
        bounds.top > box.bottom)
        return false;
    const std::array<PlanePoint, 4> corners{{{box.left, box.top},
                                             {box.right, box.top},
                                             {box.left, box.bottom},
                                             {box.right, box.bottom}}};
    const bool allLeft = std::all_of(corners.begin(), corners.end(),
                                     [&](PlanePoint c) { return side(segment, c) > 0; });
    const bool allRight = std::all_of(corners.begin(), corners.end(),
                                      [&](PlanePoint c) { return side(segment, c) < 0; });
    return !allLeft && !allRight;
}

bool liesAlong(PlanePoint point, const PlaneSegment& segment, long double distance) {
    if (!boundingBox(segment).contains(point))
        return false;
    const long double dx = segment.to.x - segment.from.x;
    const long double dy = segment.to.y - segment.from.y;
    const long double length = std::sqrt(dx * dx + dy * dy);
    return std::fabs((long double)side(segment, point)) <= distance * length;
}
