#include "graph/SweepPlotDrawing.h"
#include "graph/GraphColors.h"
#include "graph/RunPalette.h"
#include "graph/SweepColorScale.h"
#include "graph/SweepPlotLayout.h"
#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int Width = 640;
constexpr int Height = 400;
// A colour the picture uses for nothing else, for the curve.
constexpr platform::TColor CurveColor = platform::rgb(0x12, 0x34, 0x56);
const double Undefined = std::nan("");

// One drawing call with the pen's and the brush's colours at the time; the brush is empty
// while clear.
struct Drawn {
    std::string name;
    std::vector<int> at;
    std::string text;
    platform::TColor pen = 0;
    std::optional<platform::TColor> brush;
};

std::vector<Drawn> drawnCalls(const std::vector<std::string>& calls) {
    std::vector<Drawn> drawn;
    platform::TColor pen = 0;
    std::optional<platform::TColor> brush;
    for (const std::string& call : calls) {
        std::istringstream in(call);
        std::string name, numbers;
        in >> name;
        unsigned color = 0;
        if (name == "PenColor" && in >> std::hex >> color)
            pen = color;
        else if (name == "BrushColor" && in >> std::hex >> color)
            brush = color;
        else if (name == "BrushClear")
            brush.reset();
        if (name != "Rectangle" && name != "MoveTo" && name != "LineTo" && name != "TextOut")
            continue;
        in >> numbers;
        Drawn one{name, {}, {}, pen, brush};
        std::istringstream fields(numbers);
        for (std::string field; std::getline(fields, field, ',');)
            one.at.push_back(std::stoi(field));
        std::getline(in >> std::ws, one.text);
        drawn.push_back(one);
    }
    return drawn;
}

std::vector<Drawn> drawPlot(const SweepPlot& plot, int scale = 1) {
    RecordingCanvas canvas;
    DrawSweepPlot(canvas, scale, Width, Height, plot);
    return drawnCalls(canvas.calls);
}

SweepPlotAxis axis(std::vector<double> values, bool logarithmic = false) {
    return {"quantity", std::move(values), logarithmic};
}

SweepPlot curve(std::vector<double> values, std::vector<double> figures, bool logarithmic = false) {
    SweepPlot plot;
    plot.axes = {axis(std::move(values), logarithmic)};
    plot.figures = std::move(figures);
    plot.figureTitle = "figure";
    plot.curveColor = CurveColor;
    return plot;
}

// Three values across and two up; the grid's index is 2 · across + up.
SweepPlot map(std::vector<double> figures) {
    SweepPlot plot;
    plot.axes = {axis({1, 2, 3}), axis({10, 20})};
    plot.axes[1].title = "second quantity";
    plot.figures = std::move(figures);
    plot.figureTitle = "figure";
    return plot;
}

// The middle of slot k of n along the plot area, from its start to its end.
double slotMiddle(int start, int end, int k, int n) {
    return start + (k + 0.5) * (end - start) / n;
}

// The curve's lines within the plot area, as the moves and lines that draw them.
std::vector<Drawn> curveLines(const std::vector<Drawn>& drawn, const SweepPlotLayout& layout) {
    std::vector<Drawn> lines;
    for (const Drawn& call : drawn)
        if (call.pen == CurveColor && (call.name == "MoveTo" || call.name == "LineTo") &&
            call.at[1] >= layout.top)
            lines.push_back(call);
    return lines;
}

// Each run's point stands in the middle of its slot across, at its figure up a span that holds
// every figure with a twentieth of their spread beyond; the curve joins the points in order and
// breaks at a run without its figure; every point has its mark.
TEST(SweepPlotDrawing, PointsAtTheirPlacesAndAGapWhereAFigureIsUndefined) {
    const SweepPlot plot = curve({100, 150, 200, 250, 300}, {10, 20, Undefined, 40, 50});
    const SweepPlotLayout layout = sweepPlotLayout(plot, Width, Height);
    const double low = 10 - 0.05 * 40, high = 50 + 0.05 * 40;
    const auto expectedX = [&](int i) { return slotMiddle(layout.left, layout.right, i, 5); };
    const auto expectedY = [&](double figure) {
        return layout.bottom - (figure - low) / (high - low) * (layout.bottom - layout.top);
    };
    const std::vector<Drawn> drawn = drawPlot(plot);
    const std::vector<Drawn> lines = curveLines(drawn, layout);
    const struct {
        const char* name;
        int run;
    } expected[] = {{"MoveTo", 0}, {"LineTo", 1}, {"MoveTo", 3}, {"LineTo", 4}};
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int run = expected[i].run;
        EXPECT_EQ(lines[i].name, expected[i].name);
        EXPECT_NEAR(lines[i].at[0], expectedX(run), 0.5) << "run " << run;
        EXPECT_NEAR(lines[i].at[1], expectedY(plot.figures[std::size_t(run)]), 0.5)
            << "run " << run;
    }
    std::vector<std::pair<double, double>> marks;
    for (const Drawn& call : drawn)
        if (call.name == "Rectangle" && call.brush == CurveColor)
            marks.emplace_back((call.at[0] + call.at[2] - 1) / 2.0,
                               (call.at[1] + call.at[3] - 1) / 2.0);
    ASSERT_EQ(marks.size(), 4u);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const int run = i < 2 ? int(i) : int(i) + 1;
        EXPECT_NEAR(marks[i].first, expectedX(run), 0.5);
        EXPECT_NEAR(marks[i].second, expectedY(plot.figures[std::size_t(run)]), 0.5);
    }
}

// On a logarithmic scale values of equal ratios stand at equal distances, and a tick's label
// stands under the point of its value.
TEST(SweepPlotDrawing, LogarithmicScaleSpacesEqualRatiosEvenly) {
    const SweepPlot plot = curve({1, 10, 100, 1000}, {4, 3, 2, 1}, true);
    const SweepPlotLayout layout = sweepPlotLayout(plot, Width, Height);
    const std::vector<Drawn> lines = curveLines(drawPlot(plot), layout);
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(lines[std::size_t(i)].at[0], slotMiddle(layout.left, layout.right, i, 4), 0.5);
    // The recording canvas's characters are 5 units wide: a label of three is centred 7 units
    // left of its tick.
    const std::vector<Drawn> drawn = drawPlot(plot);
    const auto labelAt = [&](const std::string& text) {
        for (const Drawn& call : drawn)
            if (call.name == "TextOut" && call.text == text && call.at[1] > layout.bottom)
                return call.at[0] + 5 * int(text.size()) / 2;
        ADD_FAILURE() << "no label " << text;
        return 0;
    };
    EXPECT_EQ(labelAt("100"), lines[2].at[0]);
    EXPECT_EQ(labelAt("10"), lines[1].at[0]);

    // The same values on a scale of equal differences crowd to the left.
    const SweepPlot linear = curve({1, 10, 100, 1000}, {4, 3, 2, 1}, false);
    const std::vector<Drawn> linearLines = curveLines(drawPlot(linear), layout);
    ASSERT_EQ(linearLines.size(), 4u);
    EXPECT_LT(linearLines[1].at[0] - linearLines[0].at[0], 10);
}

// A cell for each run in the colour of its step of the scale, the least figure the scale's
// first colour and the greatest its last, an undefined one grey; the cells fill the plot
// area; the colour bar holds every step from the bottom up, right of the plot area.
TEST(SweepPlotDrawing, ColourMapCellsAndColourBar) {
    const std::vector<double> figures = {0, 1, 2, 3, Undefined, 5};
    const SweepPlot plot = map(figures);
    const SweepPlotLayout layout = sweepPlotLayout(plot, Width, Height);
    const std::vector<Drawn> drawn = drawPlot(plot);
    const auto colorOf = [](double figure) {
        // 64 equal parts of the span from 0 to 5.
        return std::isnan(figure)
                   ? platform::rgb(0xB4, 0xB4, 0xB4)
                   : SweepScaleColors[std::size_t(std::min(63.0, std::floor(figure / 5 * 64)))];
    };
    EXPECT_EQ(colorOf(0), platform::rgb(0x44, 0x01, 0x54));
    EXPECT_EQ(colorOf(5), platform::rgb(0xFD, 0xE7, 0x25));
    for (int across = 0; across < 3; ++across)
        for (int up = 0; up < 2; ++up) {
            const double left = layout.left + double(across) * (layout.right - layout.left) / 3;
            const double right =
                layout.left + double(across + 1) * (layout.right - layout.left) / 3;
            const double bottom = layout.bottom - double(up) * (layout.bottom - layout.top) / 2;
            const double top = layout.bottom - double(up + 1) * (layout.bottom - layout.top) / 2;
            const platform::TColor color = colorOf(figures[std::size_t(2 * across + up)]);
            int found = 0;
            for (const Drawn& call : drawn) {
                if (call.name != "Rectangle" || call.brush != color || call.at[0] >= layout.right ||
                    call.at[1] < layout.top)
                    continue;
                ++found;
                // A clear pen fills up to the right and bottom less one.
                EXPECT_NEAR(call.at[0], left, 0.5);
                EXPECT_NEAR(call.at[2] - 1, right, 0.5);
                EXPECT_NEAR(call.at[1], top, 0.5);
                EXPECT_NEAR(call.at[3] - 1, bottom, 0.5);
            }
            EXPECT_EQ(found, 1) << "cell " << across << "," << up;
        }

    std::vector<Drawn> bar;
    for (const Drawn& call : drawn)
        if (call.name == "Rectangle" && call.brush && call.at[0] == layout.barLeft)
            bar.push_back(call);
    ASSERT_EQ(bar.size(), SweepScaleColors.size());
    EXPECT_EQ(bar.front().at[3] - 1, layout.bottom);
    EXPECT_EQ(bar.back().at[1], layout.top);
    for (std::size_t step = 0; step < bar.size(); ++step) {
        EXPECT_EQ(*bar[step].brush, SweepScaleColors[step]);
        EXPECT_GT(bar[step].at[0], layout.right);
        if (step > 0) {
            EXPECT_EQ(bar[step].at[3] - 1, bar[step - 1].at[1]);
        }
    }
    // The bar's labels run from the least figure to the greatest; the legend names the grey.
    const auto texts = [&](const std::string& text) {
        return std::count_if(drawn.begin(), drawn.end(), [&](const Drawn& call) {
            return call.name == "TextOut" && call.text == text;
        });
    };
    EXPECT_EQ(texts("0"), 1);
    EXPECT_EQ(texts("5"), 1);
    EXPECT_EQ(texts("Figure undefined"), 1);
    EXPECT_EQ(texts("second quantity"), 1);
}

// Runs not yet computed leave their cells empty: the plot area shows through.
TEST(SweepPlotDrawing, CellsOfRunsNotYetComputedAreLeftEmpty) {
    const SweepPlot plot = map({0, 1, 2});
    const SweepPlotLayout layout = sweepPlotLayout(plot, Width, Height);
    int cells = 0;
    for (const Drawn& call : drawPlot(plot))
        if (call.name == "Rectangle" && call.brush && call.brush != PlotAreaColor &&
            call.at[0] >= layout.left && call.at[2] <= layout.right + 1 && call.at[1] >= layout.top)
            ++cells;
    EXPECT_EQ(cells, 3);
}

struct PresentCase {
    const char* name;
    std::vector<double> present;
    bool shown;
};

class PresentMark : public ::testing::TestWithParam<PresentCase> {};

// The present model's values: marked where every one lies within its quantity's values, by a
// dashed line across a curve or by rings round its place on a map, and named in the legend.
TEST_P(PresentMark, IsDrawnOnlyWithinTheRanges) {
    const PresentCase& c = GetParam();
    SweepPlot plot =
        c.present.size() == 1 ? curve({100, 200, 300}, {1, 2, 3}) : map({0, 1, 2, 3, 4, 5});
    plot.present = c.present;
    const SweepPlotLayout layout = sweepPlotLayout(plot, Width, Height);
    const std::vector<Drawn> drawn = drawPlot(plot);
    EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(),
                            [](const Drawn& call) { return call.text == "Present model"; }),
              c.shown ? 1 : 0);
    if (c.present.size() == 1) {
        // Three slots of 100 from 50 to 350: 150 lies a third of the way across.
        const double x = layout.left + (150.0 - 50) / 300 * (layout.right - layout.left);
        int dashes = 0;
        for (const Drawn& call : drawn)
            if (call.pen == TrueOrbitColor && call.at[1] >= layout.top && call.name != "TextOut") {
                ++dashes;
                EXPECT_NEAR(call.at[0], x, 0.5);
            }
        EXPECT_EQ(dashes > 0, c.shown);
        return;
    }
    // Across 1 to 3 over three slots and up 10 to 20 over two: 2.5 and 12.5.
    const double x = layout.left + (1.5 + 0.5) / 3 * (layout.right - layout.left);
    const double y = layout.bottom - (0.25 + 0.5) / 2 * (layout.bottom - layout.top);
    int rings = 0;
    for (const Drawn& call : drawn)
        if (call.name == "Rectangle" && !call.brush && call.at[1] >= layout.top &&
            (call.pen == platform::clWhite || call.pen == platform::clBlack) &&
            call.at[0] > layout.left) {
            ++rings;
            EXPECT_NEAR((call.at[0] + call.at[2] - 1) / 2.0, x, 1);
            EXPECT_NEAR((call.at[1] + call.at[3] - 1) / 2.0, y, 1);
        }
    EXPECT_EQ(rings, c.shown ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PresentMark,
                         ::testing::Values(PresentCase{"OnACurve", {150}, true},
                                           PresentCase{"BeyondACurve", {301}, false},
                                           PresentCase{"OnAMap", {2.5, 12.5}, true},
                                           PresentCase{"BeyondAMapsSecond", {2.5, 9}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// At four times the scale the picture is the same, every place four times as far, within a
// pixel at scale 1 and the unit a filled rectangle takes beyond its edge.
TEST(SweepPlotDrawing, DrawsAlikeAtFourTimesTheScale) {
    SweepPlot plot = map({0, 1, 2, 3, Undefined, 5});
    plot.present = {2, 20};
    const std::vector<Drawn> once = drawPlot(plot, 1);
    const std::vector<Drawn> fourTimes = drawPlot(plot, 4);
    ASSERT_EQ(once.size(), fourTimes.size());
    for (std::size_t i = 0; i < once.size(); ++i) {
        ASSERT_EQ(once[i].name, fourTimes[i].name) << i;
        EXPECT_EQ(once[i].brush, fourTimes[i].brush) << i;
        EXPECT_EQ(once[i].text, fourTimes[i].text) << i;
        if (once[i].name == "TextOut")
            continue;
        for (std::size_t k = 0; k < once[i].at.size(); ++k)
            EXPECT_NEAR(fourTimes[i].at[k], 4 * once[i].at[k], 5) << i;
    }
}

// A click finds the run whose cell holds it, or whose slot a curve's click lies across; none
// outside the plot area or for a run not yet computed. Values that fall run right to left.
TEST(SweepPlotLayout, ClickFindsTheRunItLiesOn) {
    SweepPlot plot = map({0, 1, 2, 3, 4, 5});
    SweepPlotLayout layout = sweepPlotLayout(plot, Width, Height);
    for (int across = 0; across < 3; ++across)
        for (int up = 0; up < 2; ++up) {
            const int x = int(slotMiddle(layout.left, layout.right, across, 3));
            const int y = int(slotMiddle(layout.bottom, layout.top, up, 2));
            EXPECT_EQ(sweepIndexAt(plot, layout, x, y), 2 * across + up) << across << "," << up;
        }
    EXPECT_EQ(sweepIndexAt(plot, layout, layout.left - 1, layout.bottom - 1), std::nullopt);
    EXPECT_EQ(sweepIndexAt(plot, layout, layout.right, layout.bottom - 1), std::nullopt);
    EXPECT_EQ(sweepIndexAt(plot, layout, layout.left, layout.top - 1), std::nullopt);
    EXPECT_EQ(sweepIndexAt(plot, layout, layout.left, layout.bottom - 1), 0);
    EXPECT_EQ(sweepIndexAt(plot, layout, layout.right - 1, layout.top), 5);
    plot.figures.resize(3);
    EXPECT_EQ(sweepIndexAt(plot, layout, layout.right - 1, layout.top), std::nullopt);

    const SweepPlot falling = curve({300, 200, 100}, {1, 2, 3});
    layout = sweepPlotLayout(falling, Width, Height);
    EXPECT_EQ(sweepIndexAt(falling, layout, layout.left, layout.top), 2);
    EXPECT_EQ(sweepIndexAt(falling, layout, layout.right - 1, layout.bottom - 1), 0);
}

} // namespace
