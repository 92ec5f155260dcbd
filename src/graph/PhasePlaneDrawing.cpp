/*
 * Draws the phase plane in passes laid over one another: the frame, the live run's orbit and the
 * marks, each working from a layout computed beforehand. Every state goes through canvasPoint to
 * an unrounded place, which is then rounded to a pixel or handed to a curve that is given the plot
 * area's box. The canvas keeps its pen, brush and font between calls, and several helpers draw
 * with whatever their caller set last, so moving a call can change the look of what follows.
 */
#include "graph/PhasePlaneDrawing.h"

#include "graph/ClipBox.h"
#include "graph/DashedLine.h"
#include "graph/DataMarker.h"
#include "graph/GraphColors.h"
#include "graph/PlotArea.h"
#include "graph/PopulationWords.h"
#include "graph/RunPalette.h"
#include "graph/TangentArrow.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>

using platform::Canvas;

namespace {

// Half the side of the marks' squares, and of the start's diamond, at scale 1.
constexpr int EquilibriumMarkHalf = 4;
// Smaller than the equilibrium's square, so that a run resting at the equilibrium still leaves the
// outline visible around the filled mark.
constexpr int NewestMarkHalf = 3;
constexpr int StartMarkHalf = 5;
constexpr int FontPoints = 8;
// Below a figure line's top, where an em dash's stroke runs.
constexpr int DashStrokeDrop = 6;

void drawGrid(Canvas& canvas, int s, const PhasePlaneLayout& layout) {
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenWidth(s);
    canvas.setPenColor(GridColor);
    // The fox minimum only completes the point, since x depends on the rabbits alone. The pixel is
    // used unchecked, so every tick must have a place on the canvas.
    forEachTick(layout.rabbits, [&](double rabbits) {
        const int x = pixelAt(canvasPoint(layout, {rabbits, layout.foxes.min}, s))->x;
        canvas.MoveTo(x, layout.top * s);
        canvas.LineTo(x, layout.bottom * s);
    });
    forEachTick(layout.foxes, [&](double foxes) {
        const int y = pixelAt(canvasPoint(layout, {layout.rabbits.min, foxes}, s))->y;
        canvas.MoveTo(layout.left * s, y);
        canvas.LineTo(layout.right * s, y);
    });
}

// Each where it crosses the plot area.
void drawNullclines(Canvas& canvas, int s, const PhasePlaneLayout& layout, PhasePoint equilibrium) {
    const CanvasPoint place = canvasPoint(layout, equilibrium, s);
    const ClipBox box = plotBox(layout, s);
    // Clamped so that an equilibrium beyond the view on one axis still gives a pixel for the line
    // that crosses the other. With the foxes zoomed away from F*, R = R* keeps its x and is drawn.
    // The tests below use the unclamped place, or a line outside the view would be drawn along the
    // edge.
    const std::optional<Pixel> rest = pixelAt(
        {std::clamp(place.x, box.left, box.right), std::clamp(place.y, box.top, box.bottom)});
    if (!rest)
        return;
    // Only the width is set here: the solid pen style comes from drawGrid, which runs just before.
    canvas.setPenWidth(s);
    // R = R*: the foxes neither grow nor shrink.
    if (place.x >= box.left && place.x <= box.right) {
        canvas.setPenColor(FoxColor);
        canvas.MoveTo(rest->x, layout.top * s);
        canvas.LineTo(rest->x, layout.bottom * s);
    }
    // F = F*: the rabbits neither grow nor shrink.
    if (place.y >= box.top && place.y <= box.bottom) {
        canvas.setPenColor(RabbitColor);
        canvas.MoveTo(layout.left * s, rest->y);
        canvas.LineTo(layout.right * s, rest->y);
    }
}

// The pixel of a mark's centre, where it lies in the plot area.
std::optional<Pixel> markAt(const PhasePlaneLayout& layout, PhasePoint point, int s) {
    const CanvasPoint place = canvasPoint(layout, point, s);
    // Tested before rounding, so a state outside the view gets no mark instead of one on the plot
    // area's edge.
    return plotBox(layout, s).holds(place) ? pixelAt(place) : std::nullopt;
}

// The true orbit, dashed in its own colour, a little heavier than a run's, on top of them all
// so that it shows wherever a run's orbit covers it.
void drawTrueOrbit(Canvas& canvas, int s, const PhasePlaneLayout& layout,
                   const std::vector<PhasePoint>& orbit) {
    // An empty orbit has no front to start from.
    if (orbit.empty())
        return;
    canvas.setPenWidth(2 * s);
    canvas.setPenColor(TrueOrbitColor);
    DashedLine curve(canvas, s, Dashes, plotBox(layout, s));
    curve.start(canvasPoint(layout, orbit.front(), s));
    // Runs one past the last index so that the remainder leads back to the first point and closes
    // the orbit: three points are visited as 0, 1, 2, 0.
    for (std::size_t i = 1; i <= orbit.size(); ++i)
        curve.to(canvasPoint(layout, orbit[i % orbit.size()], s));
}

// Each pair of counts observed as a cross at its place; a count without the other has none.
void drawObservedPairs(Canvas& canvas, int s, const PhasePlaneLayout& layout,
                       const ObservedData& data) {
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenWidth(s);
    canvas.setPenColor(ObservedPairColor);
    // isPair comes first because both optional counts are dereferenced to make the point.
    for (const ObservedPoint& point : data.points)
        if (isPair(point))
            if (const std::optional<Pixel> at = markAt(layout, {*point.rabbits, *point.foxes}, s))
                drawDataMarker(canvas, s, DataMarker::Cross, *at);
}

void drawScales(Canvas& canvas, int s, const PhasePlaneLayout& layout, const ObservedData* data) {
    canvas.setFontSize(FontPoints * s);
    // Text is placed by its top, so taking off half the font's height centres a fox label on its
    // grid line.
    const int labelHalfHeight = platform::fontPixelHeight(FontPoints * s) / 2;
    canvas.setFontColor(FoxColor);
    canvas.TextOut(12 * s, (layout.top - FigureLineHeight - 2) * s, foxScaleTitle(data));
    forEachTick(layout.foxes, [&](double foxes) {
        const std::string label = tickLabel(foxes);
        const int y = pixelAt(canvasPoint(layout, {layout.rabbits.min, foxes}, s))->y;
        // Right-aligned: each label ends at 52, five pixels before the plot area's left edge at
        // 57, however many digits it has.
        canvas.TextOut(FoxLabelsRight * s - canvas.TextWidth(label), y - labelHalfHeight, label);
    });
    canvas.setFontColor(RabbitColor);
    // One power of ten for the whole axis, taken from the range as rabbitScaleTitle takes it, so
    // that the labels agree with each other and with the title's "(x 1000)".
    const int rabbitUnit = rabbitUnitPower(layout.rabbits);
    forEachTick(layout.rabbits, [&](double rabbits) {
        const std::string label = tickLabel(rabbits, rabbitUnit);
        const int x = pixelAt(canvasPoint(layout, {rabbits, layout.foxes.min}, s))->x;
        canvas.TextOut(x - canvas.TextWidth(label) / 2, (layout.bottom + 3) * s, label);
    });
    const std::string title = rabbitScaleTitle(layout.rabbits, data);
    // Ends at the plot area's right edge, one line below the tick labels. The note on runs beyond
    // the view starts at the left edge of this same line.
    canvas.TextOut(layout.right * s - canvas.TextWidth(title), (layout.bottom + 17) * s, title);
}

// A square centred on the state, outlined and filled with the pen and brush the caller has set. A
// rectangle leaves out its right and bottom edge, hence half + 1: with half 3 at scale 1 it covers
// x - 3 to x + 3, seven pixels.
void markPoint(Canvas& canvas, int s, const PhasePlaneLayout& layout, PhasePoint point, int half) {
    if (const std::optional<Pixel> at = markAt(layout, point, s))
        canvas.Rectangle(at->x - half * s, at->y - half * s, at->x + (half + 1) * s,
                         at->y + (half + 1) * s);
}

void markStart(Canvas& canvas, int s, const PhasePlaneLayout& layout, PhasePoint point) {
    const std::optional<Pixel> at = markAt(layout, point, s);
    if (!at)
        return;
    // Drawn as four lines from the top corner clockwise and back to it, so the brush plays no part
    // and the orbit shows through the middle.
    const int half = StartMarkHalf * s;
    canvas.MoveTo(at->x, at->y - half);
    canvas.LineTo(at->x + half, at->y);
    canvas.LineTo(at->x, at->y + half);
    canvas.LineTo(at->x - half, at->y);
    canvas.LineTo(at->x, at->y - half);
}

// A figure's caption and value; an undefined one shows an em dash, drawn as a stroke since
// the canvas writes Latin-1 text only, and the reason.
void drawFigure(Canvas& canvas, int s, int top, const FigureLine& figure) {
    // Starts at 57, level with the plot area's left edge.
    int x = (FoxLabelsRight + 5) * s;
    canvas.TextOut(x, top, figure.caption);
    // The value follows the caption directly, so a space between them has to be part of the
    // caption.
    x += canvas.TextWidth(figure.caption);
    if (!figure.value.empty()) {
        canvas.TextOut(x, top, figure.value);
        return;
    }
    // The width of an M stands in for the dash's. The stroke stops one scaled pixel short on
    // either side: with an M of 8 pixels at scale 1 it runs from x + 1 to x + 7, and the reason
    // begins at x + 8.
    const int em = canvas.TextWidth("M");
    canvas.MoveTo(x + s, top + DashStrokeDrop * s);
    canvas.LineTo(x + em - s, top + DashStrokeDrop * s);
    canvas.TextOut(x + em, top, " (" + figure.reason + ")");
}

} // namespace

// The one layout serves all three passes, which keeps orbit and marks on the frame's scales. The
// run needs at least one record, since the marks read its first and last.
void DrawPhasePlane(Canvas& canvas, int s, int width, int height, const PhasePlane& plane) {
    const PhasePlaneLayout layout = phasePlaneLayout(plane, width, height);
    DrawPhasePlaneFrame(canvas, s, width, height, layout, plane);
    PlotOrbit(canvas, s, layout, plane.run, 0, int(plane.run.size()) - 1);
    DrawPhasePlaneMarks(canvas, s, layout, plane);
}

void DrawPhasePlaneFrame(Canvas& canvas, int s, int width, int height,
                         const PhasePlaneLayout& layout, const PhasePlane& plane) {
    // Fills the whole picture, so it has to come before everything else.
    drawPlotBackground(canvas, s, width, height, layout.left, layout.top, layout.right,
                       layout.bottom);

    drawGrid(canvas, s, layout);
    if (plane.equilibrium)
        drawNullclines(canvas, s, layout, *plane.equilibrium);
    // A kept run without records gives a last index of -1, and PlotOrbit then draws nothing.
    for (const ComparedRun& run : plane.keptRuns)
        PlotOrbit(canvas, s, layout, run.records, 0, int(run.records.size()) - 1, run.color,
                  run.dotted ? &WideDots : nullptr, KeptRunWidth);
    if (plane.data)
        drawObservedPairs(canvas, s, layout, *plane.data);

    // After the curves, so that an orbit touching the edge does not cut into the border.
    drawPlotBorder(canvas, s, layout.left, layout.top, layout.right, layout.bottom);
    // Without data this passes null, and the scales are titled with the program's own rabbits and
    // foxes.
    drawScales(canvas, s, layout, plane.data.get());
    drawBeyondViewNote(canvas, s, layout.left, layout.bottom, layout.beyondView);
}

void PlotOrbit(Canvas& canvas, int s, const PhasePlaneLayout& layout,
               std::span<const PopulationRecord> records, int from, int to, platform::TColor color,
               const DashPattern* pattern, int width) {
    // Set anew on each call, because an orbit may be drawn in several pieces with other drawing in
    // between.
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenWidth(width * s);
    canvas.setPenColor(color);
    StrokedCurve curve(canvas, s, pattern, plotBox(layout, s));
    // Both ends are included, so `to` must be a valid index. A piece that continues an orbit
    // starts at the last record already drawn, or the line joining the two would be missing.
    for (int i = from; i <= to; ++i) {
        const PopulationRecord& record = records[std::size_t(i)];
        curve.to(canvasPoint(layout, {record.rabbits, record.foxes}, s));
    }
}

void DrawPhasePlaneMarks(Canvas& canvas, int s, const PhasePlaneLayout& layout,
                         const PhasePlane& plane) {
    canvas.setPenStyle(platform::PenStyle::Solid);
    drawTrueOrbit(canvas, s, layout, plane.trueOrbit);
    // Back to the thin pen, which drawTrueOrbit leaves doubled when there is an orbit to draw.
    canvas.setPenWidth(s);
    // Leaves the equilibrium's square hollow, as its legend sample is; the newest state's mark
    // gets a black brush further down.
    canvas.setBrushClear();
    if (plane.equilibrium) {
        canvas.setPenColor(TrueOrbitColor);
        markPoint(canvas, s, layout, *plane.equilibrium, EquilibriumMarkHalf);
    }
    canvas.setPenColor(platform::clBlack);
    const PopulationRecord& start = plane.run.front();
    markStart(canvas, s, layout, {start.rabbits, start.foxes});
    const PopulationRecord& newest = plane.run.back();
    canvas.setBrushColor(platform::clBlack);
    markPoint(canvas, s, layout, {newest.rabbits, newest.foxes}, NewestMarkHalf);
    // Over the newest state, which explicit Euler's arrow ends on.
    if (plane.tangentStep)
        drawTangentStep(canvas, s, layout, *plane.tangentStep);

    // The newest mark's black fill must not carry over into the text and the legend.
    canvas.setBrushClear();
    canvas.setFontSize(FontPoints * s);
    canvas.setFontColor(platform::clBlack);
    // With FiguresTop 4 and a line height of 13, the third figure's top is at 4 + 13 · 2 = 30
    // before scaling.
    for (std::size_t i = 0; i < plane.figures.size(); ++i)
        drawFigure(canvas, s, (FiguresTop + FigureLineHeight * int(i)) * s, plane.figures[i]);
    // Built by the same function the layout measured, so the entries fit the rows reserved for
    // them.
    drawLegend(canvas, s, phasePlaneLegend(plane), layout.legendLeft, layout.legendTop,
               layout.right);
}
