/*
 * Cuts a segment to a box: ends that are not finite are refused, a segment wholly inside comes
 * back untouched, and otherwise each edge narrows the range of t.
 */
#include "graph/ClipBox.h"

#include <cmath>

// Liang and Barsky's: the segment as a + t·(b − a), t from 0 to 1 narrowed edge by edge.
std::optional<std::pair<CanvasPoint, CanvasPoint>> clippedSegment(CanvasPoint a, CanvasPoint b,
                                                                  const ClipBox& box) {
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
        return std::nullopt;
    if (box.holds(a) && box.holds(b))
        return std::pair{a, b};
    const long double dx = b.x - a.x;
    const long double dy = b.y - a.y;
    long double enter = 0;
    long double leave = 1;
    // Within the edge where toward · t <= room.
    const auto edge = [&](long double toward, long double room) {
        // Parallel to this edge there is no crossing to divide by: the whole segment passes or
        // fails by its side.
        if (toward == 0)
            return room >= 0;
        const long double t = room / toward;
        if (toward < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        return enter <= leave;
    };
    // From x = −5 to 15 in a box from 0 to 10, the left edge gives enter = 0.25, the right leave =
    // 0.75.
    if (!edge(-dx, a.x - box.left) || !edge(dx, box.right - a.x) || !edge(-dy, a.y - box.top) ||
        !edge(dy, box.bottom - a.y))
        return std::nullopt;
    const auto at = [&](long double t) { return CanvasPoint{a.x + dx * t, a.y + dy * t}; };
    // An uncut end is returned as given, free of the rounding in a + dx · t.
    return std::pair{enter == 0 ? a : at(enter), leave == 1 ? b : at(leave)};
}
