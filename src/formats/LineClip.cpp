#include "formats/LineClip.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace formats {

namespace {

struct Point {
    int x;
    int y;
};

bool contains(const ClipBox& box, int x, int y) {
    return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

// The point a fraction t along the segment, pulled into the box should rounding push it
// out by a unit.
Point pointAlong(const Segment& s, long double t, const ClipBox& box) {
    const long double x = s.x1 + t * ((long double)s.x2 - s.x1);
    const long double y = s.y1 + t * ((long double)s.y2 - s.y1);
    return {int(std::clamp<std::int64_t>(platform::Round(x), box.left, box.right)),
            int(std::clamp<std::int64_t>(platform::Round(y), box.top, box.bottom))};
}

} // namespace

// Liang-Barsky: the segment is x1 + t dx, y1 + t dy for t in [0, 1]; each edge of the box
// narrows the range of t to the side of it that lies inside.
std::optional<Segment> clipSegment(const Segment& s, const ClipBox& box) {
    // What nearly every line of a graph is, and what the arithmetic below gives it too.
    if (contains(box, s.x1, s.y1) && contains(box, s.x2, s.y2))
        return s;
    const long double dx = (long double)s.x2 - s.x1;
    const long double dy = (long double)s.y2 - s.y1;
    const std::array<std::array<long double, 2>, 4> edges{{
        {-dx, (long double)s.x1 - box.left},
        {dx, (long double)box.right - s.x1},
        {-dy, (long double)s.y1 - box.top},
        {dy, (long double)box.bottom - s.y1},
    }};
    long double enter = 0;
    long double leave = 1;
    for (const auto& [p, q] : edges) {
        if (p == 0) {
            if (q < 0)
                return std::nullopt;
            continue;
        }
        const long double t = q / p;
        if (p < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    if (enter > leave)
        return std::nullopt;
    const Point from = enter == 0 ? Point{s.x1, s.y1} : pointAlong(s, enter, box);
    const Point to = leave == 1 ? Point{s.x2, s.y2} : pointAlong(s, leave, box);
    return Segment{from.x, from.y, to.x, to.y};
}

} // namespace formats
