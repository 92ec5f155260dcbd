// Counts observed drawn over the runs: a mark centred on each count's place in both pictures
// at every scale, their legend entries with the same marks, the time scale in the data's
// unit and times, and scales that hold every count.
#include "graph/GraphColors.h"
#include "graph/PhasePlaneDrawing.h"
#include "graph/PhasePlaneLayout.h"
#include "graph/TimePlotDrawing.h"
#include "graph/TimePlotLayout.h"
#include "support/RecordingCanvas.h"
#include "support/StartedModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int Width = 640;
constexpr int Height = 480;
// From a mark's centre to each of its sides, at scale 1.
constexpr int MarkHalf = 3;

enum class Shape { Square, Triangle, Cross };

struct Mark {
    Shape shape;
    platform::TColor color;
    int x;
    int y;

    bool operator==(const Mark&) const = default;
    bool operator<(const Mark& other) const {
        return std::tie(shape, color, x, y) < std::tie(other.shape, other.color, other.x, other.y);
    }
};

std::ostream& operator<<(std::ostream& out, const Mark& mark) {
    const char* shapes[] = {"square", "triangle", "cross"};
    char color[8];
    std::snprintf(color, sizeof color, "%06X", unsigned(mark.color));
    return out << shapes[int(mark.shape)] << " " << color << " at " << mark.x << "," << mark.y;
}

struct Point {
    int x;
    int y;
};

// The marks a recording holds, read back from its calls: a rectangle 2·MarkHalf + 1 pixels
// square; a closed line of three sides as wide and high as that, less its last pixel; and two
// diagonals of that size through one middle. Each at its centre, in its pen's colour.
std::vector<Mark> marksIn(const std::vector<std::string>& calls, int s) {
    const int side = 2 * MarkHalf * s;
    std::vector<Mark> marks;
    platform::TColor pen = 0;
    std::vector<std::vector<Point>> strokes;
    const auto endStroke = [&] {
        if (strokes.empty())
            return;
        const std::vector<Point>& line = strokes.back();
        if (line.size() == 4 && line.front().x == line.back().x &&
            line.front().y == line.back().y) {
            int left = line[0].x, right = line[0].x, top = line[0].y, bottom = line[0].y;
            for (const Point& p : line) {
                left = std::min(left, p.x);
                right = std::max(right, p.x);
                top = std::min(top, p.y);
                bottom = std::max(bottom, p.y);
            }
            if (right - left == side && bottom - top == side)
                marks.push_back({Shape::Triangle, pen, (left + right) / 2, (top + bottom) / 2});
        }
        // A cross: this diagonal and the one before it, crossing at their middles.
        if (line.size() == 2 && strokes.size() >= 2 && strokes[strokes.size() - 2].size() == 2) {
            const std::vector<Point>& other = strokes[strokes.size() - 2];
            const auto diagonal = [&](const std::vector<Point>& l) {
                return std::abs(l[1].x - l[0].x) == side && std::abs(l[1].y - l[0].y) == side;
            };
            const int x = (line[0].x + line[1].x) / 2, y = (line[0].y + line[1].y) / 2;
            if (diagonal(line) && diagonal(other) && x == (other[0].x + other[1].x) / 2 &&
                y == (other[0].y + other[1].y) / 2 &&
                (line[1].x - line[0].x) * (line[1].y - line[0].y) !=
                    (other[1].x - other[0].x) * (other[1].y - other[0].y))
                marks.push_back({Shape::Cross, pen, x, y});
        }
    };
    for (const std::string& call : calls) {
        unsigned color = 0;
        int x1, y1, x2, y2;
        if (std::sscanf(call.c_str(), "PenColor %X", &color) == 1) {
            pen = platform::TColor(color);
        } else if (std::sscanf(call.c_str(), "LineTo %d,%d", &x1, &y1) == 2 && !strokes.empty()) {
            strokes.back().push_back({x1, y1});
            continue;
        } else if (std::sscanf(call.c_str(), "MoveTo %d,%d", &x1, &y1) == 2) {
            endStroke();
            strokes.push_back({{x1, y1}});
            continue;
        } else if (std::sscanf(call.c_str(), "Rectangle %d,%d,%d,%d", &x1, &y1, &x2, &y2) == 4 &&
                   x2 - x1 == side + s && y2 - y1 == side + s) {
            // Right and bottom are exclusive: the last pixel's s units end the rectangle.
            marks.push_back({Shape::Square, pen, (x1 + x2 - s) / 2, (y1 + y2 - s) / 2});
        }
        endStroke();
        strokes.clear();
    }
    endStroke();
    return marks;
}

// The marks whose centres lie inside the plot area, not the legend's samples.
std::vector<Mark> marksInPlot(const std::vector<std::string>& calls, int s, int top) {
    std::vector<Mark> marks = marksIn(calls, s);
    std::erase_if(marks, [&](const Mark& mark) { return mark.y < top * s; });
    std::sort(marks.begin(), marks.end());
    return marks;
}

// A value's place along a range that runs from `from` to `to` pixels, rounded as the canvas
// rounds (nearest, ties to even), at the scale.
int placeAlong(const AxisRange& range, double value, int from, int to, int s) {
    using L = long double;
    return int(std::llrint(
        (from + (L(value) - range.min) / (L(range.max) - range.min) * (to - from)) * s));
}

// Hares and lynx of a few years: both counted, one of them missing, or far beyond the run.
std::shared_ptr<ObservedData> someData() {
    auto data = std::make_shared<ObservedData>();
    data->name = "Lynx and hare, 1900-1920";
    data->rabbitsName = "hare";
    data->foxesName = "lynx";
    data->firstTime = 1900;
    data->timeUnit = "years";
    data->points = {{0, 30000.0, 40.0},
                    {1, 47200.0, std::nullopt},
                    {2, std::nullopt, 98.0},
                    {3, 77400.0, 352.0},
                    {20, 120000.0, 250.0}};
    return data;
}

class ObservedDataDrawing : public ::testing::TestWithParam<int> {
protected:
    std::unique_ptr<Population> model = startedModel();
    std::shared_ptr<ObservedData> data = someData();

    void SetUp() override { advance(*model, 4); }

    TimePlot timePlot() const {
        TimePlot plot;
        plot.run = model->records();
        plot.plannedEnd = 20;
        plot.data = data;
        plot.timeUnit = data->timeUnit;
        plot.timeOrigin = data->firstTime;
        return plot;
    }
    PhasePlane phasePlane() const {
        PhasePlane plane;
        plane.run = model->records();
        plane.data = data;
        return plane;
    }
};

TEST_P(ObservedDataDrawing, TimePlotMarksEachCountAtItsPlace) {
    const int s = GetParam();
    const TimePlot plot = timePlot();
    RecordingCanvas canvas;
    DrawTimePlot(canvas, s, Width, Height, plot);
    const TimePlotLayout layout = timePlotLayout(plot, Width, Height);

    std::vector<Mark> expected;
    for (const ObservedPoint& point : data->points) {
        const int x = placeAlong(layout.time, point.time, layout.left, layout.right - 1, s);
        if (point.rabbits)
            expected.push_back(
                {Shape::Square, RabbitColor, x,
                 placeAlong(layout.rabbits, *point.rabbits, layout.bottom - 1, layout.top, s)});
        if (point.foxes)
            expected.push_back(
                {Shape::Triangle, FoxColor, x,
                 placeAlong(layout.foxes, *point.foxes, layout.bottom - 1, layout.top, s)});
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(marksInPlot(canvas.calls, s, layout.top), expected);
}

TEST_P(ObservedDataDrawing, PhasePlaneMarksEachPairOfCountsAtItsPlace) {
    const int s = GetParam();
    const PhasePlane plane = phasePlane();
    RecordingCanvas canvas;
    DrawPhasePlane(canvas, s, Width, Height, plane);
    const PhasePlaneLayout layout = phasePlaneLayout(plane, Width, Height);

    // A count without the other has no place in the plane.
    std::vector<Mark> expected;
    for (const ObservedPoint& point : data->points)
        if (point.rabbits && point.foxes)
            expected.push_back(
                {Shape::Cross, platform::clBlack,
                 placeAlong(layout.rabbits, *point.rabbits, layout.left, layout.right - 1, s),
                 placeAlong(layout.foxes, *point.foxes, layout.bottom - 1, layout.top, s)});
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(expected.size(), 3u);
    // The newest state's filled square is the phase plane's own mark.
    std::vector<Mark> crosses = marksInPlot(canvas.calls, s, layout.top);
    std::erase_if(crosses, [](const Mark& mark) { return mark.shape != Shape::Cross; });
    EXPECT_EQ(crosses, expected);
}

INSTANTIATE_TEST_SUITE_P(Scales, ObservedDataDrawing, ::testing::Values(1, 4),
                         [](const auto& info) { return "Scale" + std::to_string(info.param); });

// Where a text is written, and whether it is.
std::optional<Point> textAt(const std::vector<std::string>& calls, const std::string& text) {
    for (const std::string& call : calls) {
        int x, y, length = 0;
        if (std::sscanf(call.c_str(), "TextOut %d,%d %n", &x, &y, &length) == 2 &&
            call.substr(std::size_t(length)) == text)
            return Point{x, y};
    }
    return std::nullopt;
}

struct LegendCase {
    const char* name;
    std::vector<ObservedPoint> points;
    bool preyEntry;
    bool predatorEntry;
    bool pairEntry;
};

// Each series observed has its entry, the series' name and what it counts, after a sample of
// its mark in its colour just before the text; a series with no count has none, and the phase
// plane names the data where one point has both counts.
TEST(ObservedDataLegend, NamesEachSeriesCountedBesideItsMark) {
    const LegendCase cases[] = {
        {"both counted", {{0, 5.0, 1.0}, {1, 6.0, 2.0}}, true, true, true},
        {"the prey alone", {{0, 5.0, std::nullopt}, {1, 6.0, std::nullopt}}, true, false, false},
        {"never both at once", {{0, 5.0, std::nullopt}, {1, std::nullopt, 2.0}}, true, true, false},
    };
    for (const LegendCase& c : cases) {
        for (const int s : {1, 4}) {
            SCOPED_TRACE(::testing::Message() << c.name << ", scale " << s);
            auto data = someData();
            data->points = c.points;
            TimePlot plot;
            plot.data = data;
            PhasePlane plane;
            plane.data = data;
            const std::unique_ptr<Population> model = startedModel();
            plane.run = model->records();
            RecordingCanvas timeCanvas, planeCanvas;
            DrawTimePlot(timeCanvas, s, Width, Height, plot);
            DrawPhasePlane(planeCanvas, s, Width, Height, plane);

            const auto expectEntry = [&](const std::vector<std::string>& calls,
                                         const std::string& text, bool shown, Shape shape,
                                         platform::TColor color) {
                const std::optional<Point> at = textAt(calls, text);
                ASSERT_EQ(at.has_value(), shown) << text;
                if (!shown)
                    return;
                // The sample's middle lies on the text's row, left of it.
                const std::vector<Mark> marks = marksIn(calls, s);
                EXPECT_TRUE(std::any_of(marks.begin(), marks.end(), [&](const Mark& mark) {
                    return mark.shape == shape && mark.color == color && mark.x < at->x &&
                           at->x - mark.x <= 20 * s && mark.y > at->y && mark.y < at->y + 13 * s;
                })) << text;
            };
            expectEntry(timeCanvas.calls, "Lynx and hare, 1900-1920: hare", c.preyEntry,
                        Shape::Square, RabbitColor);
            expectEntry(timeCanvas.calls, "Lynx and hare, 1900-1920: lynx", c.predatorEntry,
                        Shape::Triangle, FoxColor);
            expectEntry(planeCanvas.calls, "Lynx and hare, 1900-1920", c.pairEntry, Shape::Cross,
                        platform::clBlack);
        }
    }
}

// The labels under the time scale, left to right.
std::vector<std::string> timeLabels(const std::vector<std::string>& calls,
                                    const TimePlotLayout& layout) {
    std::vector<std::string> labels;
    for (const std::string& call : calls) {
        int x, y, length = 0;
        if (std::sscanf(call.c_str(), "TextOut %d,%d %n", &x, &y, &length) == 2 &&
            y == layout.bottom + 3)
            labels.push_back(call.substr(std::size_t(length)));
    }
    return labels;
}

// With data, the time scale counts in the data's unit from the data's first time, so that its
// labels read as the data's own times; without, it counts the model's time units from 0.
TEST_F(ObservedDataDrawing, TimeScaleReadsInTheDataUnitAndTimes) {
    TimePlot plot = timePlot();
    RecordingCanvas canvas;
    DrawTimePlot(canvas, 1, Width, Height, plot);
    const TimePlotLayout layout = timePlotLayout(plot, Width, Height);
    ASSERT_EQ(layout.time.min, 0);
    std::vector<std::string> years;
    for (double t = layout.time.min; t <= layout.time.max; t += layout.time.step)
        years.push_back(std::to_string(1900 + int(t)));
    ASSERT_GE(years.size(), 3u);
    EXPECT_EQ(years.front(), "1900");
    EXPECT_EQ(timeLabels(canvas.calls, layout), years);
    EXPECT_TRUE(textAt(canvas.calls, "Time (years)"));

    plot.data = nullptr;
    plot.timeOrigin = 0;
    plot.timeUnit = "time units";
    RecordingCanvas plain;
    DrawTimePlot(plain, 1, Width, Height, plot);
    const TimePlotLayout plainLayout = timePlotLayout(plot, Width, Height);
    const std::vector<std::string> labels = timeLabels(plain.calls, plainLayout);
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front(), "0");
    EXPECT_TRUE(textAt(plain.calls, "Time (time units)"));
}

struct HeldCase {
    const char* name;
    ObservedPoint point;
    // Whether the phase plane's scales must hold it: only a pair has a place there.
    bool inPlane;
};

// Every count lies within the scales, however far it lies beyond the run: in the time plot
// each count at its time, in the phase plane each pair.
TEST_F(ObservedDataDrawing, ScalesHoldEveryCount) {
    const HeldCase cases[] = {
        {"many rabbits, late", {500, 3.5e6, 100.0}, true},
        {"many foxes", {5, 90000.0, 7500.0}, true},
        {"few of both", {1, 2.0, 0.5}, true},
        {"rabbits alone", {3, 2.5e6, std::nullopt}, false},
        {"foxes alone", {3, std::nullopt, 5000.0}, false},
    };
    const PhasePlane without = [&] {
        PhasePlane plane = phasePlane();
        plane.data = nullptr;
        return plane;
    }();
    for (const HeldCase& c : cases) {
        SCOPED_TRACE(c.name);
        data->points = {c.point};
        const TimePlotLayout time = timePlotLayout(timePlot(), Width, Height);
        EXPECT_LE(time.time.min, c.point.time);
        EXPECT_GE(time.time.max, c.point.time);
        if (c.point.rabbits) {
            EXPECT_LE(time.rabbits.min, *c.point.rabbits);
            EXPECT_GE(time.rabbits.max, *c.point.rabbits);
        }
        if (c.point.foxes) {
            EXPECT_LE(time.foxes.min, *c.point.foxes);
            EXPECT_GE(time.foxes.max, *c.point.foxes);
        }
        const PhasePlaneLayout plane = phasePlaneLayout(phasePlane(), Width, Height);
        if (c.inPlane) {
            EXPECT_LE(plane.rabbits.min, *c.point.rabbits);
            EXPECT_GE(plane.rabbits.max, *c.point.rabbits);
            EXPECT_LE(plane.foxes.min, *c.point.foxes);
            EXPECT_GE(plane.foxes.max, *c.point.foxes);
        } else {
            const PhasePlaneLayout bare = phasePlaneLayout(without, Width, Height);
            EXPECT_EQ(plane.rabbits, bare.rabbits);
            EXPECT_EQ(plane.foxes, bare.foxes);
        }
    }
}

} // namespace
