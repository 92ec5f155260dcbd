#pragma once

#include <cstdint>

// Exact tests on points and segments with 32-bit coordinates, in 128-bit arithmetic.

struct PlanePoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
    bool operator==(const PlanePoint&) const = default;
};

struct PlaneSegment {
    PlanePoint from;
    PlanePoint to;
};

// Edges included.
struct PlaneBox {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;

    bool contains(PlanePoint p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    // The box with every edge moved outwards by `units` (inwards when negative).
    PlaneBox grown(std::int64_t units) const {
        return {left - units, top - units, right + units, bottom + units};
    }
};

// Whether the segment, ends included, has a point in the box.
bool meetsBox(const PlaneSegment& segment, const PlaneBox& box);

// Whether the point lies in the segment's bounding box and at most `distance` from the
// infinite line through it (from its one point, for a segment of length 0).
bool liesAlong(PlanePoint point, const PlaneSegment& segment, long double distance);
