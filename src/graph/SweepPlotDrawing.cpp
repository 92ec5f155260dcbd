#include "graph/SweepPlotDrawing.h"

#include "graph/CanvasPoint.h"
#include "graph/DashedLine.h"
#include "graph/GraphColors.h"
#include "graph/PlotArea.h"
#include "graph/RunPalette.h"
#include "graph/SpanTicks.h"
#include "graph/SweepColorScale.h"
#include "graph/SweepPlotLayout.h"
#include "platform/Numbers.h"

#include <cmath>
#include <cstdint>
#include <optional>

using platform::Canvas;

namespace {

constexpr int FontPoints = 8;
// Room a tick label needs along each scale.
constexpr int PixelsPerAcrossInterval = 80;
constexpr int PixelsPerUpInterval = 40;
// Half the side of a run's point on the curve, and the length of a tick mark outside a map.
constexpr int PointHalf = 2;
constexpr int TickLength = 4;
// The present model's mark on a map: a white ring between two black ones, seen on every
// colour of the scale.
constexpr int MarkHalf = 6;

int intervalsAcross(const SweepPlotLayout& layout) {
    return std::max(2, (layout.right - layout.left) / PixelsPerAcrossInterval);
}

int intervalsUp(const SweepPlotLayout& layout) {
    return std::max(2, (layout.bottom - layout.top) / PixelsPerUpInterval);
}

std::vector<double> ticksOf(const SweepPlotAxis& axis, int intervals) {
    if (axis.values.empty())
        return {};
    const double low = std::min(axis.values.front(), axis.values.back());
    const double high = std::max(axis.values.front(), axis.values.back());
    return axis.logarithmic ? logarithmicTicks(low, high, intervals)
                            : linearTicks(low, high, intervals);
}

int rounded(long double place) {
    return int(platform::Round(place));
}

void solidPen(Canvas& canvas, int width, platform::TColor color) {
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenWidth(width);
    canvas.setPenColor(color);
}

// The grid of a curve: a line at each tick of the quantity across and of the figure.
void drawGrid(Canvas& canvas, int s, const SweepPlotLayout& layout, const SweepPlot& plot) {
    solidPen(canvas, s, GridColor);
    for (const double value : ticksOf(plot.axes[0], intervalsAcross(layout))) {
        const int x = rounded(sweepX(layout, value, s));
        canvas.MoveTo(x, layout.top * s);
        canvas.LineTo(x, layout.bottom * s);
    }
    for (const double figure :
         linearTicks(layout.figureLow, layout.figureHigh, intervalsUp(layout))) {
        const int y = rounded(figureY(layout, figure, s));
        canvas.MoveTo(layout.left * s, y);
        canvas.LineTo(layout.right * s, y);
    }
}

// The curve through the runs' points in the grid's order, which is the order of the values
// across; a run without its figure breaks it. Each point is marked, so that one between two
// breaks shows too.
void drawCurve(Canvas& canvas, int s, const SweepPlotLayout& layout, const SweepPlot& plot) {
    const std::vector<double>& values = plot.axes[0].values;
    const std::size_t runs = std::min(values.size(), plot.figures.size());
    const auto placeOf = [&](std::size_t i) {
        return pixelAt({sweepX(layout, values[i], s), figureY(layout, plot.figures[i], s)});
    };
    solidPen(canvas, s, plot.curveColor);
    std::optional<Pixel> previous;
    for (std::size_t i = 0; i < runs; ++i) {
        const std::optional<Pixel> here = placeOf(i);
        if (here && !previous)
            canvas.MoveTo(here->x, here->y);
        else if (here)
            canvas.LineTo(here->x, here->y);
        previous = here;
    }
    canvas.setBrushColor(plot.curveColor);
    for (std::size_t i = 0; i < runs; ++i)
        if (const std::optional<Pixel> at = placeOf(i))
            canvas.Rectangle(at->x - PointHalf * s, at->y - PointHalf * s,
                             at->x + (PointHalf + 1) * s, at->y + (PointHalf + 1) * s);
    canvas.setBrushClear();
}

// A column of cells, one slot across: neighbours of one colour are filled as one rectangle.
void drawColumn(Canvas& canvas, int s, const SweepPlotLayout& layout, const SweepPlot& plot,
                int column) {
    const SweepScale& up = layout.up;
    const std::int64_t first = std::int64_t(slotOf(layout.across, column)) * up.slotCount;
    const int x1 = slotLeft(layout, column, s);
    const int x2 = slotLeft(layout, column + 1, s);
    const auto colorAt = [&](int row) -> std::optional<platform::TColor> {
        const std::int64_t index = first + slotOf(up, row);
        if (index >= std::int64_t(plot.figures.size()))
            return std::nullopt;
        return sweepScaleColor(plot.figures[std::size_t(index)], layout.figureLow,
                               layout.figureHigh);
    };
    for (int row = 0; row < up.slotCount;) {
        const std::optional<platform::TColor> color = colorAt(row);
        int end = row + 1;
        while (end < up.slotCount && colorAt(end) == color)
            ++end;
        if (color) {
            canvas.setBrushColor(*color);
            // A clear pen fills up to the right and bottom less one: one more takes the
            // slots' last column and row.
            canvas.Rectangle(x1, slotBottom(layout, end, s), x2 + 1,
                             slotBottom(layout, row, s) + 1);
        }
        row = end;
    }
}

void drawCells(Canvas& canvas, int s, const SweepPlotLayout& layout, const SweepPlot& plot) {
    canvas.setPenStyle(platform::PenStyle::Clear);
    canvas.setPenWidth(s);
    for (int column = 0; column < layout.across.slotCount; ++column)
        drawColumn(canvas, s, layout, plot, column);
}

// The colour bar: the scale's steps from the lowest figure at the bottom to the highest at
// the top, framed, with the figure's ticks to its right.
void drawColorBar(Canvas& canvas, int s, const SweepPlotLayout& layout) {
    const int steps = int(SweepScaleColors.size());
    const long double height = layout.bottom - layout.top;
    const auto edge = [&](int step) {
        return rounded((layout.bottom - height * step / steps) * s);
    };
    canvas.setPenStyle(platform::PenStyle::Clear);
    canvas.setPenWidth(s);
    for (int step = 0; step < steps; ++step) {
        canvas.setBrushColor(SweepScaleColors[std::size_t(step)]);
        canvas.Rectangle(layout.barLeft * s, edge(step + 1), layout.barRight * s + 1,
                         edge(step) + 1);
    }
    solidPen(canvas, s, BorderColor);
    canvas.setBrushClear();
    canvas.Rectangle(layout.barLeft * s, layout.top * s, layout.barRight * s, layout.bottom * s);
    const int barRight = layout.barRight * s;
    canvas.setFontSize(FontPoints * s);
    canvas.setFontColor(platform::clBlack);
    const int half = platform::fontPixelHeight(FontPoints * s) / 2;
    for (const double figure :
         linearTicks(layout.figureLow, layout.figureHigh, intervalsUp(layout))) {
        const int y = rounded(figureY(layout, figure, s));
        canvas.MoveTo(barRight, y);
        canvas.LineTo(barRight + TickLength * s, y);
        canvas.TextOut(barRight + (TickLength + 2) * s, y - half, tickText(figure));
    }
}

// Labels under the plot area for the first quantity, left of it for the figure or the
// second quantity; a map has tick marks outside its border, where no grid hides its cells.
// The titles: the first quantity's under its labels, the figure's or the second quantity's
// above the plot area, and a map's figure over its colour bar at the picture's right.
void drawScales(Canvas& canvas, int s, int width, const SweepPlotLayout& layout,
                const SweepPlot& plot) {
    const bool map = plot.axes.size() == 2;
    canvas.setFontSize(FontPoints * s);
    canvas.setFontColor(platform::clBlack);
    solidPen(canvas, s, BorderColor);
    const int half = platform::fontPixelHeight(FontPoints * s) / 2;
    for (const double value : ticksOf(plot.axes[0], intervalsAcross(layout))) {
        const std::string label = tickText(value);
        const int x = rounded(sweepX(layout, value, s));
        if (map) {
            canvas.MoveTo(x, layout.bottom * s);
            canvas.LineTo(x, (layout.bottom + TickLength) * s);
        }
        canvas.TextOut(x - canvas.TextWidth(label) / 2, (layout.bottom + 3 + (map ? 2 : 0)) * s,
                       label);
    }
    const std::vector<double> upTicks =
        map ? ticksOf(plot.axes[1], intervalsUp(layout))
            : linearTicks(layout.figureLow, layout.figureHigh, intervalsUp(layout));
    for (const double value : upTicks) {
        const std::string label = tickText(value);
        const int y = rounded(map ? sweepY(layout, value, s) : figureY(layout, value, s));
        if (map) {
            canvas.MoveTo(layout.left * s, y);
            canvas.LineTo((layout.left - TickLength) * s, y);
        }
        canvas.TextOut((layout.left - 4 - (map ? 2 : 0)) * s - canvas.TextWidth(label), y - half,
                       label);
    }
    const std::string& acrossTitle = plot.axes[0].title;
    canvas.TextOut(layout.right * s - canvas.TextWidth(acrossTitle), (layout.bottom + 17) * s,
                   acrossTitle);
    canvas.TextOut(2 * s, layout.titlesTop * s, map ? plot.axes[1].title : plot.figureTitle);
    if (map)
        canvas.TextOut((width - 2) * s - canvas.TextWidth(plot.figureTitle), layout.barTitleTop * s,
                       plot.figureTitle);
}

// With one quantity, a dashed line up the plot area at its value; with two, rings round the
// point of both values.
void drawPresent(Canvas& canvas, int s, const SweepPlotLayout& layout, const SweepPlot& plot) {
    if (!presentShown(plot))
        return;
    const long double x = sweepX(layout, plot.present[0], s);
    if (plot.axes.size() == 1) {
        solidPen(canvas, 2 * s, TrueOrbitColor);
        DashedLine line(canvas, s);
        line.start({x, (long double)(layout.top * s)});
        line.to({x, (long double)(layout.bottom * s - 1)});
        return;
    }
    const std::optional<Pixel> at = pixelAt({x, sweepY(layout, plot.present[1], s)});
    if (!at)
        return;
    canvas.setBrushClear();
    int half = MarkHalf;
    for (const platform::TColor color : {platform::clBlack, platform::clWhite, platform::clBlack}) {
        solidPen(canvas, s, color);
        canvas.Rectangle(at->x - half * s, at->y - half * s, at->x + (half + 1) * s,
                         at->y + (half + 1) * s);
        --half;
    }
}

} // namespace

void DrawSweepPlot(Canvas& canvas, int s, int width, int height, const SweepPlot& plot) {
    const SweepPlotLayout layout = sweepPlotLayout(plot, width, height);
    drawPlotBackground(canvas, s, width, height, layout.left, layout.top, layout.right,
                       layout.bottom);
    if (plot.axes.size() == 2) {
        drawCells(canvas, s, layout, plot);
        drawColorBar(canvas, s, layout);
    } else if (plot.axes.size() == 1) {
        drawGrid(canvas, s, layout, plot);
        drawCurve(canvas, s, layout, plot);
    }
    drawPlotBorder(canvas, s, layout.left, layout.top, layout.right, layout.bottom);
    if (!plot.axes.empty()) {
        drawScales(canvas, s, width, layout, plot);
        drawPresent(canvas, s, layout, plot);
    }
    drawLegend(canvas, s, sweepPlotLegend(plot), layout.left, SweepLegendTop, layout.right);
}
