#pragma once

#include <optional>

namespace formats {

struct Segment {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const Segment&) const = default;
};

// An axis-aligned box, edges included.
struct ClipBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The part of the segment inside the box, its ends rounded to whole units; nothing when
// the segment misses the box. Ends already inside are kept exactly.
std::optional<Segment> clipSegment(const Segment& segment, const ClipBox& box);

} // namespace formats
