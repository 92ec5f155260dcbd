/*
 * Runs the segment clipper over a table of named cases against the 16-bit coordinate range, and
 * compares the piece it returns, or the lack of one, exactly. Each row of the table becomes a test
 * of its own.
 */
#include "formats/LineClip.h"

#include <gtest/gtest.h>

namespace formats {

// Stands in the segment's own namespace, where GoogleTest finds it by argument-dependent lookup.
void PrintTo(const Segment& s, std::ostream* out) {
    *out << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")";
}

} // namespace formats

namespace {

using formats::ClipBox;
using formats::Segment;

constexpr ClipBox ShortRange{-32768, -32768, 32767, 32767};

struct ClipCase {
    const char* name;
    Segment segment;
    std::optional<Segment> expected;
};

void PrintTo(const ClipCase& c, std::ostream* out) {
    *out << c.name;
}

class ClipSegmentTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipSegmentTest, KeepsThePartInsideTheBox) {
    EXPECT_EQ(formats::clipSegment(GetParam().segment, ShortRange), GetParam().expected);
}

// SlantedCut meets y = -32768 at x = 10 * 32768 / 50000 = 6.55, rounded to 7. PastTheCorner runs
// along y = x + 70000, which at x = -32768 is already 37232, beyond 32767.
INSTANTIATE_TEST_SUITE_P(
    Segments, ClipSegmentTest,
    ::testing::Values(
        ClipCase{"Inside", {-32768, 5, 32767, -7}, Segment{-32768, 5, 32767, -7}},
        ClipCase{"LeavingAcrossTheTop", {100, 100, 100, -46000000}, Segment{100, 100, 100, -32768}},
        ClipCase{"EnteringFromBelow", {0, 2000000000, 0, 0}, Segment{0, 32767, 0, 0}},
        ClipCase{"CrossingBothSides", {-50000, 10, 50000, 10}, Segment{-32768, 10, 32767, 10}},
        // The cut end's other coordinate is rounded to the nearest unit.
        ClipCase{"SlantedCut", {0, 0, 10, -50000}, Segment{0, 0, 7, -32768}},
        ClipCase{"Outside", {100, -40000000, 200, -46000000}, std::nullopt},
        // Both ends lie beyond different edges, yet the line passes outside the corner.
        ClipCase{"PastTheCorner", {-40000, 30000, -30000, 40000}, std::nullopt},
        ClipCase{"ThroughTheCorner", {-40000, 0, 0, 40000}, Segment{-32768, 7232, -7233, 32767}},
        ClipCase{"PointOutside", {0, 40000, 0, 40000}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
