/*
 * Draws both populations against time: a frame with grid and scales, then the curves over it. The
 * two share the time axis, but each has a vertical scale of its own, the foxes' on the left and
 * the rabbits' on the right. The curves can be drawn in successive stretches of records, and
 * PresentedCurvesColumns gives the canvas columns that such a stretch can touch. All places come
 * from the layout's time plot, so frame and curves must be given the same layout and scale.
 */
#include "graph/PresentedGraphDrawing.h"

#include "graph/CanvasPoint.h"
#include "graph/GraphColors.h"
#include "graph/PictureText.h"
#include "graph/PlotArea.h"
#include "graph/PopulationWords.h"
#include "graph/SpanTicks.h"
#include "platform/Numbers.h"

#include <cmath>
#include <optional>

using platform::Canvas;

namespace {

// The window's graph: its font size and its curves' pen.
constexpr int FontPoints = 8;
constexpr int CurveWidth = 2;
// The scales' titles stand this far above the plot area, clear of its top label.
constexpr int TitleAbove = 22;

// For ticks and labels, which are expected to have a place; the curves use pixelAt, which can also
// answer that there is none.
int rounded(long double place) {
    return int(platform::Round(place));
}

void drawGrid(Canvas& canvas, int s, const PresentedGraphLayout& layout) {
    const TimePlotLayout& plot = layout.plot;
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenWidth(s);
    canvas.setPenColor(GridColor);
    for (const double time : layout.timeTicks) {
        const int x = rounded(timeX(plot, time, s));
        canvas.MoveTo(x, plot.top * s);
        canvas.LineTo(x, plot.bottom * s);
    }
    // Only the fox ticks get horizontal lines. A rabbit label stands on one only where the ticks
    // of the two scales coincide.
    forEachTick(plot.foxes, [&](double foxes) {
        const int y = rounded(foxesY(plot, foxes, s));
        canvas.MoveTo(plot.left * s, y);
        canvas.LineTo(plot.right * s, y);
    });
}

void drawPopulationScales(Canvas& canvas, int s, const TimePlotLayout& plot) {
    const int half = platform::fontPixelHeight(FontPoints * s) / 2;
    canvas.setFontColor(FoxColor);
    forEachTick(plot.foxes, [&](double foxes) {
        const std::string label = tickLabel(foxes);
        // Ends 4 pixels left of the plot area whatever its width, while the rabbit labels below
        // begin 4 pixels right of it.
        canvas.TextOut((plot.left - 4) * s - canvas.TextWidth(label),
                       rounded(foxesY(plot, foxes, s)) - half, label);
    });
    // Null means no observed data, which gives the program's own name for the population.
    canvas.TextOut(2 * s, (plot.top - TitleAbove) * s, foxScaleTitle(nullptr));
    canvas.setFontColor(RabbitColor);
    forEachTick(plot.rabbits, [&](double rabbits) {
        canvas.TextOut((plot.right + 4) * s, rounded(rabbitsY(plot, rabbits, s)) - half,
                       tickLabel(rabbits, 3));
    });
    const std::string title = rabbitScaleTitle(plot.rabbits, nullptr);
    // Right-aligned 53 pixels past the plot area's edge, so a longer title grows leftwards over
    // the plot instead of out of the picture.
    canvas.TextOut((plot.right + 53) * s - canvas.TextWidth(title), (plot.top - TitleAbove) * s,
                   title);
}

void drawTimeScale(Canvas& canvas, int s, const PresentedGraphLayout& layout,
                   const std::string& timeUnit) {
    const TimePlotLayout& plot = layout.plot;
    canvas.setFontColor(platform::clBlack);
    for (const double time : layout.timeTicks) {
        const std::string label = tickText(time);
        // Centred under its grid line, in the row above the time title.
        canvas.TextOut(rounded(timeX(plot, time, s)) - canvas.TextWidth(label) / 2,
                       (plot.bottom + 3) * s, label);
    }
    const std::string title =
        PictureText::tr("Time (%1)").arg(QString::fromStdString(timeUnit)).toStdString();
    canvas.TextOut(plot.right * s - canvas.TextWidth(title), (plot.bottom + 17) * s, title);
}

// Goes on with a curve from where it ended to the point: a line to each pixel other than the
// one before, none from or to a point that has no place.
void extendCurve(Canvas& canvas, platform::TColor color, std::optional<Pixel>& end,
                 CanvasPoint point) {
    const std::optional<Pixel> here = pixelAt(point);
    // At a curve's first point `end` is empty, so that point is only remembered and the line
    // starts with the next one.
    if (here && end && *here != *end) {
        canvas.setPenColor(color);
        canvas.MoveTo(end->x, end->y);
        canvas.LineTo(here->x, here->y);
    }
    // Stored even when there is no pixel, which leaves a gap: after a point without a place, the
    // next one starts afresh and is not joined to the curve before the gap.
    end = here;
}

} // namespace

void DrawPresentedGraphFrame(Canvas& canvas, int s, int width, int height,
                             const PresentedGraphLayout& layout, const std::string& timeUnit) {
    const TimePlotLayout& plot = layout.plot;
    drawPlotBackground(canvas, s, width, height, plot.left, plot.top, plot.right, plot.bottom);
    // Grid, then border, so that the ends of the grid lines lie under the border.
    drawGrid(canvas, s, layout);
    drawPlotBorder(canvas, s, plot.left, plot.top, plot.right, plot.bottom);
    // Both scales rely on this size: they set only colours, and measure their labels to align
    // them.
    canvas.setFontSize(FontPoints * s);
    drawPopulationScales(canvas, s, plot);
    drawTimeScale(canvas, s, layout, timeUnit);
}

void PlotPresentedCurves(Canvas& canvas, int s, const PresentedGraphLayout& layout,
                         std::span<const PopulationRecord> records, int from, int to) {
    const TimePlotLayout& plot = layout.plot;
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenWidth(CurveWidth * s);
    // Record by record, the rabbits' line and then the foxes' over it, as the window draws
    // its segments: a picture grown frame by frame then has the pixels of one drawn at once.
    std::optional<Pixel> rabbits;
    // Both ends start empty on each call, so nothing is remembered between stretches. After
    // records 0 to 100, the next call has to begin at 100 for the curves to join.
    std::optional<Pixel> foxes;
    for (int i = from; i <= to; ++i) {
        const PopulationRecord& record = records[std::size_t(i)];
        // One x for both curves, since a record's two counts belong to the same time.
        const long double x = timeX(plot, record.time, s);
        extendCurve(canvas, RabbitColor, rabbits, {x, rabbitsY(plot, record.rabbits, s)});
        extendCurve(canvas, FoxColor, foxes, {x, foxesY(plot, record.foxes, s)});
    }
}

// Both indices must be valid and the times must not decrease from one to the other, as only the
// end records are looked at.
CanvasColumns PresentedCurvesColumns(int s, const PresentedGraphLayout& layout,
                                     std::span<const PopulationRecord> records, int from, int to) {
    const long double first = timeX(layout.plot, records[std::size_t(from)].time, s);
    const long double last = timeX(layout.plot, records[std::size_t(to)].time, s);
    // Rounded outwards and widened by the full pen width, which covers the half of the pen that
    // spreads to each side of a line. At scale 1, places 100.4 and 103.2 give 100 - 2 = 98 and 104
    // + 2 = 106.
    return {int(std::floor(first)) - CurveWidth * s, int(std::ceil(last)) + CurveWidth * s};
}
