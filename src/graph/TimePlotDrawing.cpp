/*
 * Paints the time plot in layers placed by one layout: background and grid, kept runs, observed
 * marks, border, scales and legend, and last the live run's curves. The frame and the live curves
 * can be drawn by separate calls, so a growing run can add records without the frame being painted
 * again, as long as the layout stays the same. Curves and marks are held to a clip box of the plot
 * area. Lengths are given at scale 1 and multiplied by the scale.
 */
#include "graph/TimePlotDrawing.h"
#include "graph/PictureText.h"

#include "graph/ClipBox.h"
#include "graph/DashedLine.h"
#include "graph/DataMarker.h"
#include "graph/GraphColors.h"
#include "graph/PlotArea.h"
#include "graph/PopulationWords.h"
#include "graph/RunPalette.h"
#include "platform/Numbers.h"

#include <cmath>
#include <cstdint>
#include <optional>

using platform::Canvas;

namespace {

constexpr int FontPoints = 8;
// The scales' titles stand this far above the plot area, clear of its top tick's label.
constexpr int AxisTitleAbove = 22;

// Both ends of the record range are inclusive, and a range that ends before it starts adds no
// point. The caller supplies the placing, so one loop serves rabbits and foxes alike.
void plotCurve(Canvas& canvas, int s, const ClipBox& box, std::span<const PopulationRecord> records,
               int from, int to, platform::TColor color, const DashPattern* pattern, int width,
               auto place) {
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenWidth(width * s);
    canvas.setPenColor(color);
    // The curve begins anew with each call, so a call that continues an earlier one has to start
    // at the last record already drawn; starting one later would leave out the segment between
    // them.
    StrokedCurve curve(canvas, s, pattern, box);
    for (int i = from; i <= to; ++i)
        curve.to(place(records[std::size_t(i)]));
}

// A run's rabbits and foxes, each solid or in a dash pattern, in a width at scale 1.
void plotRun(Canvas& canvas, int s, const TimePlotLayout& layout,
             std::span<const PopulationRecord> records, int from, int to,
             platform::TColor rabbitsColor, const DashPattern* rabbitsPattern,
             platform::TColor foxesColor, const DashPattern* foxesPattern, int width = 1) {
    const ClipBox box = plotBox(layout, s);
    // The two populations share the time axis but have vertical scales of their own, so curves
    // that cross do not mean equal numbers. The foxes are drawn second and lie over the rabbits
    // where they meet.
    plotCurve(canvas, s, box, records, from, to, rabbitsColor, rabbitsPattern, width,
              [&](const PopulationRecord& r) {
                  return CanvasPoint{timeX(layout, r.time, s), rabbitsY(layout, r.rabbits, s)};
              });
    plotCurve(canvas, s, box, records, from, to, foxesColor, foxesPattern, width,
              [&](const PopulationRecord& r) {
                  return CanvasPoint{timeX(layout, r.time, s), foxesY(layout, r.foxes, s)};
              });
}

// Each count observed as a mark at its place: the prey's squares in the rabbits' colour, the
// predator's triangles in the foxes'.
void drawObserved(Canvas& canvas, int s, const TimePlotLayout& layout, const ObservedData& data) {
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenWidth(s);
    const ClipBox box = plotBox(layout, s);
    // A mark is kept or dropped whole by where its point lies, tested before the place is rounded
    // to a pixel. A missing count yields no place, so a point with only rabbits counted gives a
    // square and no triangle.
    const auto mark = [&](platform::TColor color, DataMarker marker, auto place) {
        canvas.setPenColor(color);
        for (const ObservedPoint& point : data.points)
            if (const std::optional<CanvasPoint> at = place(point); at && box.holds(*at))
                if (const std::optional<Pixel> pixel = pixelAt(*at))
                    drawDataMarker(canvas, s, marker, *pixel);
    };
    mark(RabbitColor, DataMarker::Square, [&](const ObservedPoint& point) {
        return point.rabbits ? std::optional(CanvasPoint{timeX(layout, point.time, s),
                                                         rabbitsY(layout, *point.rabbits, s)})
                             : std::nullopt;
    });
    mark(FoxColor, DataMarker::Triangle, [&](const ObservedPoint& point) {
        return point.foxes ? std::optional(CanvasPoint{timeX(layout, point.time, s),
                                                       foxesY(layout, *point.foxes, s)})
                           : std::nullopt;
    });
}

void drawGrid(Canvas& canvas, int s, const TimePlotLayout& layout) {
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenWidth(s);
    canvas.setPenColor(GridColor);
    forEachTick(layout.time, [&](double time) {
        const int x = int(platform::Round(timeX(layout, time, s)));
        canvas.MoveTo(x, layout.top * s);
        canvas.LineTo(x, layout.bottom * s);
    });
    // Only the rabbits' ticks get lines across; the foxes' scale has its own ticks, which may fall
    // at other heights.
    forEachTick(layout.rabbits, [&](double rabbits) {
        const int y = int(platform::Round(rabbitsY(layout, rabbits, s)));
        canvas.MoveTo(layout.left * s, y);
        canvas.LineTo(layout.right * s, y);
    });
}

void drawScales(Canvas& canvas, int s, const TimePlotLayout& layout, const TimePlot& plot) {
    canvas.setFontSize(FontPoints * s);
    // Half the text's height, taken off a tick's row so that the label is centred on it.
    const int half = platform::fontPixelHeight(FontPoints * s) / 2;
    canvas.setFontColor(RabbitColor);
    // One unit is chosen from the whole range and used for each label, so that the labels can be
    // compared with each other.
    const int rabbitUnit = rabbitUnitPower(layout.rabbits);
    forEachTick(layout.rabbits, [&](double rabbits) {
        const std::string label = tickLabel(rabbits, rabbitUnit);
        const int y = int(platform::Round(rabbitsY(layout, rabbits, s)));
        canvas.TextOut((layout.left - 4) * s - canvas.TextWidth(label), y - half, label);
    });
    canvas.TextOut(2 * s, (layout.top - AxisTitleAbove) * s,
                   rabbitScaleTitle(layout.rabbits, plot.data.get()));
    canvas.setFontColor(FoxColor);
    forEachTick(layout.foxes, [&](double foxes) {
        const int y = int(platform::Round(foxesY(layout, foxes, s)));
        canvas.TextOut((layout.right + 4) * s, y - half, tickLabel(foxes));
    });
    const std::string foxesTitle = foxScaleTitle(plot.data.get());
    // Aligned by its right end, so a longer name grows to the left: in a picture 600 wide the plot
    // area ends at 543 and the title at 596.
    canvas.TextOut((layout.right + 53) * s - canvas.TextWidth(foxesTitle),
                   (layout.top - AxisTitleAbove) * s, foxesTitle);
    canvas.setFontColor(platform::clBlack);
    forEachTick(layout.time, [&](double time) {
        // The tick is placed by the model's time and only its label is shifted: with an origin of
        // 1900 the tick at 5 reads 1905.
        const std::string label = tickLabelFrom(plot.timeOrigin, time);
        const int x = int(platform::Round(timeX(layout, time, s)));
        canvas.TextOut(x - canvas.TextWidth(label) / 2, (layout.bottom + 3) * s, label);
    });
    const std::string title =
        PictureText::tr("Time (%1)").arg(QString::fromStdString(plot.timeUnit)).toStdString();
    canvas.TextOut(layout.right * s - canvas.TextWidth(title), (layout.bottom + 17) * s, title);
}

} // namespace

void DrawTimePlot(Canvas& canvas, int s, int width, int height, const TimePlot& plot) {
    const TimePlotLayout layout = timePlotLayout(plot, width, height);
    DrawTimePlotFrame(canvas, s, width, height, layout, plot);
    // The size becomes an int before the subtraction, so an empty run ends at −1 and draws
    // nothing; in the unsigned type it would wrap to a huge index.
    PlotTimeCurves(canvas, s, layout, plot.run, 0, int(plot.run.size()) - 1);
}

void DrawTimePlotFrame(Canvas& canvas, int s, int width, int height, const TimePlotLayout& layout,
                       const TimePlot& plot) {
    // This has to come first, for it paints over what is already on the canvas.
    drawPlotBackground(canvas, s, width, height, layout.left, layout.top, layout.right,
                       layout.bottom);
    drawGrid(canvas, s, layout);
    // A kept run's rabbits solid and foxes dashed, or, for a run in the second round of the
    // colours, dotted and dash-dotted; wide, under the live run's curves.
    for (const ComparedRun& run : plot.keptRuns)
        plotRun(canvas, s, layout, run.records, 0, int(run.records.size()) - 1, run.color,
                run.dotted ? &WideDots : nullptr, run.color,
                run.dotted ? &WideDashDots : &WideDashes, KeptRunWidth);
    if (plot.data)
        drawObserved(canvas, s, layout, *plot.data);
    // Drawn after the kept curves and the marks, so that those reaching the plot area's edge do
    // not cover the border.
    drawPlotBorder(canvas, s, layout.left, layout.top, layout.right, layout.bottom);
    drawScales(canvas, s, layout, plot);
    drawBeyondViewNote(canvas, s, layout.left, layout.bottom, layout.beyondView);
    // These are the same entries and sides from which the layout counted the legend's rows; with
    // others the legend could wrap differently and run into the scales' titles.
    drawLegend(canvas, s, timePlotLegend(plot), layout.left, TimePlotLegendTop, layout.right);
}

void PlotTimeCurves(Canvas& canvas, int s, const TimePlotLayout& layout,
                    std::span<const PopulationRecord> records, int from, int to) {
    plotRun(canvas, s, layout, records, from, to, RabbitColor, nullptr, FoxColor, nullptr);
}
