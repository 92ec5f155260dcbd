#include "graph/TimePlotDrawing.h"

#include "graph/DashedLine.h"
#include "graph/DataMarker.h"
#include "graph/GraphColors.h"
#include "graph/PlotArea.h"
#include "platform/Numbers.h"

#include <cmath>
#include <cstdint>
#include <optional>

using platform::Canvas;

namespace {

constexpr int FontPoints = 8;
// The scales' titles stand this far above the plot area, clear of its top tick's label.
constexpr int AxisTitleAbove = 22;

// A curve through the records' places, a line to each place other than the one before it,
// solid or dashed.
class Curve {
public:
    Curve(Canvas& canvas, int s, bool dashed)
        : canvas_(canvas), dashed_(canvas, s), isDashed_(dashed) {}

    void to(CanvasPoint point) {
        if (isDashed_) {
            if (started_)
                dashed_.to(point);
            else
                dashed_.start(point);
            started_ = true;
            return;
        }
        const std::optional<Pixel> here = pixelAt(point);
        if (here && !previous_)
            canvas_.MoveTo(here->x, here->y);
        else if (here && *here != *previous_)
            canvas_.LineTo(here->x, here->y);
        previous_ = here;
    }

private:
    Canvas& canvas_;
    DashedLine dashed_;
    bool isDashed_;
    bool started_ = false;
    std::optional<Pixel> previous_;
};

void plotCurve(Canvas& canvas, int s, std::span<const PopulationRecord> records, int from, int to,
               platform::TColor color, bool dashed, auto place) {
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenWidth(s);
    canvas.setPenColor(color);
    Curve curve(canvas, s, dashed);
    for (int i = from; i <= to; ++i)
        curve.to(place(records[std::size_t(i)]));
}

void plotRun(Canvas& canvas, int s, const TimePlotLayout& layout,
             std::span<const PopulationRecord> records, int from, int to,
             platform::TColor rabbitsColor, platform::TColor foxesColor, bool foxesDashed) {
    plotCurve(canvas, s, records, from, to, rabbitsColor, false, [&](const PopulationRecord& r) {
        return CanvasPoint{timeX(layout, r.time, s), rabbitsY(layout, r.rabbits, s)};
    });
    plotCurve(canvas, s, records, from, to, foxesColor, foxesDashed,
              [&](const PopulationRecord& r) {
                  return CanvasPoint{timeX(layout, r.time, s), foxesY(layout, r.foxes, s)};
              });
}

// Each count observed as a mark at its place: the prey's squares in the rabbits' colour, the
// predator's triangles in the foxes'.
void drawObserved(Canvas& canvas, int s, const TimePlotLayout& layout, const ObservedData& data) {
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenWidth(s);
    const auto mark = [&](platform::TColor color, DataMarker marker, auto place) {
        canvas.setPenColor(color);
        for (const ObservedPoint& point : data.points)
            if (const std::optional<CanvasPoint> at = place(point))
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
    forEachTick(layout.rabbits, [&](double rabbits) {
        const int y = int(platform::Round(rabbitsY(layout, rabbits, s)));
        canvas.MoveTo(layout.left * s, y);
        canvas.LineTo(layout.right * s, y);
    });
}

void drawScales(Canvas& canvas, int s, const TimePlotLayout& layout, const TimePlot& plot) {
    canvas.setFontSize(FontPoints * s);
    const int half = platform::fontPixelHeight(FontPoints * s) / 2;
    canvas.setFontColor(RabbitColor);
    const int rabbitUnit = rabbitUnitPower(layout.rabbits);
    forEachTick(layout.rabbits, [&](double rabbits) {
        const std::string label = tickLabel(rabbits, rabbitUnit);
        const int y = int(platform::Round(rabbitsY(layout, rabbits, s)));
        canvas.TextOut((layout.left - 4) * s - canvas.TextWidth(label), y - half, label);
    });
    canvas.TextOut(2 * s, (layout.top - AxisTitleAbove) * s, rabbitScaleTitle(layout.rabbits));
    canvas.setFontColor(FoxColor);
    forEachTick(layout.foxes, [&](double foxes) {
        const int y = int(platform::Round(foxesY(layout, foxes, s)));
        canvas.TextOut((layout.right + 4) * s, y - half, tickLabel(foxes));
    });
    const std::string foxesTitle = "Foxes";
    canvas.TextOut((layout.right + 53) * s - canvas.TextWidth(foxesTitle),
                   (layout.top - AxisTitleAbove) * s, foxesTitle);
    canvas.setFontColor(platform::clBlack);
    forEachTick(layout.time, [&](double time) {
        const std::string label = tickLabelFrom(plot.timeOrigin, time);
        const int x = int(platform::Round(timeX(layout, time, s)));
        canvas.TextOut(x - canvas.TextWidth(label) / 2, (layout.bottom + 3) * s, label);
    });
    const std::string title = "Time (" + plot.timeUnit + ")";
    canvas.TextOut(layout.right * s - canvas.TextWidth(title), (layout.bottom + 17) * s, title);
}

} // namespace

void DrawTimePlot(Canvas& canvas, int s, int width, int height, const TimePlot& plot) {
    const TimePlotLayout layout = timePlotLayout(plot, width, height);
    DrawTimePlotFrame(canvas, s, width, height, layout, plot);
    PlotTimeCurves(canvas, s, layout, plot.run, 0, int(plot.run.size()) - 1);
}

void DrawTimePlotFrame(Canvas& canvas, int s, int width, int height, const TimePlotLayout& layout,
                       const TimePlot& plot) {
    drawPlotBackground(canvas, s, width, height, layout.left, layout.top, layout.right,
                       layout.bottom);
    drawGrid(canvas, s, layout);
    for (const ComparedRun& run : plot.keptRuns)
        plotRun(canvas, s, layout, run.records, 0, int(run.records.size()) - 1, run.color,
                run.color, true);
    if (plot.data)
        drawObserved(canvas, s, layout, *plot.data);
    drawPlotBorder(canvas, s, layout.left, layout.top, layout.right, layout.bottom);
    drawScales(canvas, s, layout, plot);
    drawLegend(canvas, s, timePlotLegend(plot), layout.left, TimePlotLegendTop, layout.right);
}

void PlotTimeCurves(Canvas& canvas, int s, const TimePlotLayout& layout,
                    std::span<const PopulationRecord> records, int from, int to) {
    plotRun(canvas, s, layout, records, from, to, RabbitColor, FoxColor, false);
}
