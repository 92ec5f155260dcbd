#include "graph/ClipBox.h"
#include "graph/DashedLine.h"
#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const ClipBox Box{0, 0, 100, 100};

TEST(ClipBox, KeepsTheSegmentsPartWithinAndItsInnerEndsExactly) {
    struct Case {
        CanvasPoint a, b;
        std::optional<std::pair<CanvasPoint, CanvasPoint>> expected;
    };
    const auto same = [](CanvasPoint p, CanvasPoint q) { return p.x == q.x && p.y == q.y; };
    const Case cases[] = {
        {{0.1L, 0.7L},
         {99.3L, 12.9L},
         std::pair{CanvasPoint{0.1L, 0.7L}, CanvasPoint{99.3L, 12.9L}}},
        {{0.1L, 50}, {200.1L, 50}, std::pair{CanvasPoint{0.1L, 50}, CanvasPoint{100, 50}}},
        {{-50, -50}, {150, 150}, std::pair{CanvasPoint{0, 0}, CanvasPoint{100, 100}}},
        {{150, 50}, {50, 150}, std::pair{CanvasPoint{100, 100}, CanvasPoint{100, 100}}},
        {{150, 0}, {150, 100}, std::nullopt},
        {{-10, 120}, {120, 120}, std::nullopt},
        {{NAN, 50}, {50, 50}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto part = clippedSegment(c.a, c.b, Box);
        ASSERT_EQ(part.has_value(), c.expected.has_value())
            << double(c.a.x) << "," << double(c.a.y);
        if (part) {
            EXPECT_TRUE(same(part->first, c.expected->first)) << double(part->first.x);
            EXPECT_TRUE(same(part->second, c.expected->second)) << double(part->second.x);
        }
    }
}

// A solid curve in and out of the box: a line where it enters, to the edge where it leaves,
// none while it is out, and after a point that is no number it starts afresh. Drawn in two
// parts, the second from the first's last point, it draws the same lines, as a growing run's
// curve is drawn frame by frame.
TEST(ClipBox, CutsACurveAtTheEdgesAsWholeAsInParts) {
    const std::vector<CanvasPoint> points = {{-50, 50}, {50, 50}, {150, 50}, {150, 150},
                                             {50, 50},  {60, 60}, {NAN, 0},  {70, 70}};
    const std::vector<std::string> expected = {"MoveTo 0,50",    "LineTo 50,50", "LineTo 100,50",
                                               "MoveTo 100,100", "LineTo 50,50", "LineTo 60,60",
                                               "MoveTo 70,70"};
    RecordingCanvas whole;
    StrokedCurve curve(whole, 1, nullptr, Box);
    for (const CanvasPoint& point : points)
        curve.to(point);
    EXPECT_EQ(whole.calls, expected);

    for (std::size_t split = 1; split + 1 < points.size(); ++split) {
        RecordingCanvas parts;
        StrokedCurve first(parts, 1, nullptr, Box);
        for (std::size_t i = 0; i <= split; ++i)
            first.to(points[i]);
        StrokedCurve second(parts, 1, nullptr, Box);
        for (std::size_t i = split; i < points.size(); ++i)
            second.to(points[i]);
        std::vector<std::string> lines;
        for (const std::string& call : parts.calls)
            if (call.rfind("LineTo", 0) == 0)
                lines.push_back(call);
        std::vector<std::string> wholeLines;
        for (const std::string& call : whole.calls)
            if (call.rfind("LineTo", 0) == 0)
                wholeLines.push_back(call);
        EXPECT_EQ(lines, wholeLines) << "split at " << split;
    }
}

// Dashes of 6 and gaps of 4 from x = -10: the first dash lies wholly out of the box, the
// others keep their places along the line; a dash across the edge is drawn from the edge.
TEST(ClipBox, DashesKeepTheirPlacesAlongACurveCutAtTheEdges) {
    RecordingCanvas canvas;
    DashedLine line(canvas, 1, Dashes, Box);
    line.start({-10, 50});
    line.to({30, 50});
    EXPECT_EQ(canvas.calls,
              (std::vector<std::string>{"MoveTo 0,50", "LineTo 6,50", "MoveTo 10,50",
                                        "LineTo 16,50", "MoveTo 20,50", "LineTo 26,50"}));
    RecordingCanvas across;
    DashedLine edge(across, 1, Dashes, Box);
    edge.start({-3, 20});
    edge.to({5, 20});
    EXPECT_EQ(across.calls, (std::vector<std::string>{"MoveTo 0,20", "LineTo 3,20"}));

    // A run that grew without bound reaches farther than any number of dashes: only those
    // within the box are walked.
    RecordingCanvas far;
    DashedLine beyond(far, 1, Dashes, Box);
    beyond.start({50, 50});
    beyond.to({1e30L, 50});
    EXPECT_EQ(far.calls, (std::vector<std::string>{"MoveTo 50,50", "LineTo 56,50", "MoveTo 60,50",
                                                   "LineTo 66,50", "MoveTo 70,50", "LineTo 76,50",
                                                   "MoveTo 80,50", "LineTo 86,50", "MoveTo 90,50",
                                                   "LineTo 96,50"}));
}

} // namespace
