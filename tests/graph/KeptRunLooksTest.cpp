// Twelve runs kept at once, each drawn in a look of its own in both pictures and their
// legends: a colour and a line, solid or dotted (the time plot's foxes dashed or
// dash-dotted).
#include "graph/PhasePlaneDrawing.h"
#include "graph/PhasePlaneLayout.h"
#include "graph/RunPalette.h"
#include "graph/TimePlotDrawing.h"
#include "graph/TimePlotLayout.h"
#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Width = 640;
constexpr int Height = 480;

enum class Line { Solid, Dotted, Dashed, DashDotted, Other };

const char* nameOf(Line line) {
    const char* names[] = {"solid", "dotted", "dashed", "dash-dotted", "other"};
    return names[int(line)];
}

// What a recording at scale s drew in the colour along row y from x = from to x = to, told by
// its strokes' lengths in order, strokes that meet counted as one. Solid is one stroke;
// dotted, strokes of 2 pixels at scale 1; dashed, of 9; dash-dotted, of 9 and 2 in turn. The
// last stroke may be cut short by the curve's end.
Line lineAlong(const std::vector<std::string>& calls, int s, platform::TColor color, int y,
               int from, int to) {
    std::vector<std::pair<int, int>> strokes;
    unsigned pen = 0;
    int x = 0, atY = 0;
    for (const std::string& call : calls) {
        unsigned c = 0;
        int x1, y1;
        if (std::sscanf(call.c_str(), "PenColor %X", &c) == 1) {
            pen = c;
        } else if (std::sscanf(call.c_str(), "MoveTo %d,%d", &x1, &y1) == 2) {
            x = x1;
            atY = y1;
        } else if (std::sscanf(call.c_str(), "LineTo %d,%d", &x1, &y1) == 2) {
            if (pen == color && y1 == y && atY == y && std::min(x, x1) >= from &&
                std::max(x, x1) <= to)
                strokes.push_back({std::min(x, x1), std::max(x, x1)});
            x = x1;
            atY = y1;
        }
    }
    std::sort(strokes.begin(), strokes.end());
    std::vector<int> lengths;
    int end = -1;
    for (const auto& [left, right] : strokes) {
        if (left == end)
            lengths.back() += right - left;
        else
            lengths.push_back(right - left);
        end = right;
    }
    if (lengths.empty())
        return Line::Other;
    if (lengths.size() == 1)
        return Line::Solid;
    lengths.pop_back();
    const auto each = [&](auto length) {
        for (std::size_t i = 0; i < lengths.size(); ++i)
            if (lengths[i] != length(i))
                return false;
        return true;
    };
    if (each([&](std::size_t) { return 2 * s; }))
        return Line::Dotted;
    if (each([&](std::size_t) { return 9 * s; }))
        return Line::Dashed;
    if (each([&](std::size_t i) { return i % 2 == 0 ? 9 * s : 2 * s; }))
        return Line::DashDotted;
    return Line::Other;
}

// Where the recording wrote the text, if it did.
bool textAt(const std::vector<std::string>& calls, const std::string& text, int& x, int& y) {
    for (const std::string& call : calls) {
        int length = 0;
        if (std::sscanf(call.c_str(), "TextOut %d,%d %n", &x, &y, &length) == 2 &&
            call.substr(std::size_t(length)) == text)
            return true;
    }
    return false;
}

// A legend entry's sample: the line left of its text, on its row's middle.
Line sampleOf(const std::vector<std::string>& calls, platform::TColor color,
              const std::string& text, int s) {
    int x = 0, y = 0;
    if (!textAt(calls, text, x, y))
        return Line::Other;
    return lineAlong(calls, s, color, y + 7 * s, x - 26 * s, x - 4 * s);
}

// Kept run i flat at its own height: a line straight across from the plot area's left edge.
struct FlatRuns {
    std::vector<std::vector<PopulationRecord>> records;
    std::vector<ComparedRun> runs;
    std::vector<PopulationRecord> live{{0, 50000, 60}};

    explicit FlatRuns(auto record) {
        for (int i = 0; i < KeptRunLooks; ++i)
            records.push_back({record(0, i), record(100, i)});
        for (int i = 0; i < KeptRunLooks; ++i) {
            const RunLook look = keptRunLook(i);
            runs.push_back({records[std::size_t(i)], look.color, i + 1, look.dotted});
        }
    }
};

class KeptRunLooks : public ::testing::TestWithParam<int> {};

TEST_P(KeptRunLooks, PhasePlaneDrawsEachRunAndItsSampleInItsOwnLook) {
    const int s = GetParam();
    // From no rabbits on: the rabbit scale begins at the plot's left edge.
    const FlatRuns flat([](double t, int i) {
        return PopulationRecord{t, t == 0 ? 0.0 : 100000.0, 10.0 * (i + 1)};
    });
    PhasePlane plane;
    plane.run = flat.live;
    plane.keptRuns = flat.runs;
    RecordingCanvas canvas;
    DrawPhasePlane(canvas, s, Width, Height, plane);
    const PhasePlaneLayout layout = phasePlaneLayout(plane, Width, Height);
    ASSERT_EQ(layout.rabbits.min, 0);

    std::set<std::pair<platform::TColor, Line>> looks, samples;
    for (const ComparedRun& run : plane.keptRuns) {
        SCOPED_TRACE(run.number);
        const int y = int(std::llrint(canvasPoint(layout, {0, run.records[0].foxes}, s).y));
        const Line orbit =
            lineAlong(canvas.calls, s, run.color, y, layout.left * s, layout.right * s);
        const Line sample = sampleOf(canvas.calls, run.color, "#" + std::to_string(run.number), s);
        EXPECT_EQ(nameOf(orbit), nameOf(run.dotted ? Line::Dotted : Line::Solid));
        EXPECT_EQ(nameOf(sample), nameOf(orbit));
        looks.insert({run.color, orbit});
        samples.insert({run.color, sample});
    }
    EXPECT_EQ(looks.size(), 12u);
    EXPECT_EQ(samples.size(), 12u);
}

TEST_P(KeptRunLooks, TimePlotDrawsEachRunAndItsSamplesInItsOwnLook) {
    const int s = GetParam();
    // Rabbits and foxes flat over the whole time axis, at heights that do not meet.
    const FlatRuns flat([](double t, int i) {
        return PopulationRecord{t, 1000.0 * (i + 1), 10.0 * (12 - i)};
    });
    TimePlot plot;
    plot.run = flat.live;
    plot.plannedEnd = 100;
    plot.keptRuns = flat.runs;
    RecordingCanvas canvas;
    DrawTimePlot(canvas, s, Width, Height, plot);
    const TimePlotLayout layout = timePlotLayout(plot, Width, Height);
    ASSERT_EQ(layout.time.min, 0);

    std::set<std::pair<platform::TColor, std::pair<Line, Line>>> looks;
    for (const ComparedRun& run : plot.keptRuns) {
        SCOPED_TRACE(run.number);
        const auto along = [&](long double y) {
            return lineAlong(canvas.calls, s, run.color, int(std::llrint(y)), layout.left * s,
                             layout.right * s);
        };
        const Line rabbits = along(rabbitsY(layout, run.records[0].rabbits, s));
        const Line foxes = along(foxesY(layout, run.records[0].foxes, s));
        const std::string number = "#" + std::to_string(run.number);
        EXPECT_EQ(nameOf(rabbits), nameOf(run.dotted ? Line::Dotted : Line::Solid));
        EXPECT_EQ(nameOf(foxes), nameOf(run.dotted ? Line::DashDotted : Line::Dashed));
        EXPECT_EQ(nameOf(sampleOf(canvas.calls, run.color, number + " rabbits", s)),
                  nameOf(rabbits));
        EXPECT_EQ(nameOf(sampleOf(canvas.calls, run.color, number + " foxes", s)), nameOf(foxes));
        looks.insert({run.color, {rabbits, foxes}});
    }
    EXPECT_EQ(looks.size(), 12u);
}

INSTANTIATE_TEST_SUITE_P(Scales, KeptRunLooks, ::testing::Values(1, 4),
                         [](const auto& info) { return "Scale" + std::to_string(info.param); });

} // namespace
