/*
 * Draws a run as a curve of rabbits against foxes, with the axes, the equilibrium lines, a dashed
 * reference orbit and text figures. One layout, computed once, must serve all three stages, since
 * canvasPoint maps every population through it and pixelAt then gives a pixel or nothing. The
 * stages overlay one another: the frame covers the whole picture, the run's curve goes on top, and
 * the marks and figures come last. The stages after the frame set their own pens, while helpers
 * such as markPoint and drawFigure use the pen and brush their caller left.
 */
#include "graph/PhasePlaneDrawing.h"

#include "graph/GraphColors.h"
#include "platform/Numbers.h"

#include <cmath>
#include <optional>

using platform::Canvas;

namespace {

// A dash of the true orbit and the gap after it, at scale 1.
constexpr int DashLength = 6;
constexpr int GapLength = 4;
// Half the side of the marks' squares, at scale 1.
constexpr int EquilibriumMarkHalf = 4;
constexpr int NewestMarkHalf = 3;
constexpr int FontPoints = 8;
// Below a figure line's top, where an em dash's stroke runs.
constexpr int DashStrokeDrop = 6;

// With a unit of 1000, a value of 25000 is labelled 25.
std::string ticksLabel(double value, double unit) {
    return platform::intToText(platform::Round((long double)value / unit));
}

// The ticks of an axis, from its minimum to its maximum.
template <typename Tick> void forEachTick(const AxisRange& range, Tick tick) {
    // Rounding the number of intervals keeps the last tick when the division falls just short: 0.3
    // / 0.1 gives slightly less than 3 in doubles. Each tick is computed from the minimum, so
    // errors do not add up along the axis.
    const long double intervals = std::round((range.max - range.min) / range.step);
    for (long double i = 0; i <= intervals; ++i)
        tick(range.min + double(i) * range.step);
}

void drawGrid(Canvas& canvas, int s, const PhasePlaneLayout& layout) {
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenWidth(s);
    canvas.setPenColor(GridColor);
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

void drawNullclines(Canvas& canvas, int s, const PhasePlaneLayout& layout, PhasePoint equilibrium) {
    const std::optional<Pixel> rest = pixelAt(canvasPoint(layout, equilibrium, s));
    canvas.setPenWidth(s);
    // R = R*: the foxes neither grow nor shrink.
    canvas.setPenColor(FoxColor);
    canvas.MoveTo(rest->x, layout.top * s);
    canvas.LineTo(rest->x, layout.bottom * s);
    // F = F*: the rabbits neither grow nor shrink.
    canvas.setPenColor(RabbitColor);
    canvas.MoveTo(layout.left * s, rest->y);
    canvas.LineTo(layout.right * s, rest->y);
}

// Walks the closed curve through the points, drawing dashes and skipping gaps of fixed
// lengths on the canvas.
class DashedCurve {
public:
    DashedCurve(Canvas& canvas, int s)
        : canvas_(canvas), dash_(DashLength * s), gap_(GapLength * s) {}

    // The curve starts with a full dash; start must precede along, which continues from the pen
    // and remainder set here.
    void start(CanvasPoint point) {
        moveTo(point);
        left_ = dash_;
        inDash_ = true;
    }

    // Cuts one straight piece of the curve into dashes and gaps, carrying an unfinished one over
    // to the next call. At scale 1, a first piece of length 8 draws a dash of 6 and spends 2 of
    // the gap's 4, so the next piece skips 2 more before drawing.
    void along(CanvasPoint from, CanvasPoint to) {
        const long double dx = to.x - from.x;
        const long double dy = to.y - from.y;
        const long double length = std::hypot(dx, dy);
        long double done = 0;
        // The strict comparison also keeps a piece of zero length out of the loop, where its
        // length would be a divisor.
        while (length - done > left_) {
            done += left_;
            const CanvasPoint turn{from.x + dx * done / length, from.y + dy * done / length};
            if (inDash_)
                lineTo(turn);
            else
                moveTo(turn);
            inDash_ = !inDash_;
            left_ = inDash_ ? dash_ : gap_;
        }
        left_ -= length - done;
        if (inDash_)
            lineTo(to);
    }

private:
    void moveTo(CanvasPoint point) {
        // A point without a pixel leaves the pen unset, so the next lineTo that has one only moves
        // there.
        pen_ = pixelAt(point);
        if (pen_)
            canvas_.MoveTo(pen_->x, pen_->y);
    }
    void lineTo(CanvasPoint point) {
        // Draws only when the pixel changes, so points closer than a pixel add no empty lines. A
        // point without a pixel keeps the old pen position, and the next drawable point is joined
        // to that.
        const std::optional<Pixel> next = pixelAt(point);
        if (next && pen_ && *next != *pen_)
            canvas_.LineTo(next->x, next->y);
        else if (next && !pen_)
            canvas_.MoveTo(next->x, next->y);
        if (next)
            pen_ = next;
    }

    Canvas& canvas_;
    long double dash_;
    long double gap_;
    long double left_ = 0;
    bool inDash_ = true;
    std::optional<Pixel> pen_;
};

void drawTrueOrbit(Canvas& canvas, int s, const PhasePlaneLayout& layout,
                   const std::vector<PhasePoint>& orbit) {
    // The front element read below exists only in an orbit that is not empty.
    if (orbit.empty())
        return;
    canvas.setPenWidth(s);
    canvas.setPenColor(TrueOrbitColor);
    DashedCurve curve(canvas, s);
    CanvasPoint previous = canvasPoint(layout, orbit.front(), s);
    curve.start(previous);
    // Running one past the last index wraps round to the first point and closes the curve: three
    // points are visited as 0, 1, 2, 0.
    for (std::size_t i = 1; i <= orbit.size(); ++i) {
        const CanvasPoint next = canvasPoint(layout, orbit[i % orbit.size()], s);
        curve.along(previous, next);
        previous = next;
    }
}

void drawScales(Canvas& canvas, int s, const PhasePlaneLayout& layout) {
    canvas.setFontSize(FontPoints * s);
    // Fox labels are raised by half the font's height so that they centre on their grid lines.
    const int labelHalfHeight = platform::fontPixelHeight(FontPoints * s) / 2;
    canvas.setFontColor(FoxColor);
    canvas.TextOut(12 * s, (layout.top - FigureLineHeight - 2) * s, "Foxes");
    forEachTick(layout.foxes, [&](double foxes) {
        const std::string label = ticksLabel(foxes, 1);
        const int y = pixelAt(canvasPoint(layout, {layout.rabbits.min, foxes}, s))->y;
        canvas.TextOut(FoxLabelsRight * s - canvas.TextWidth(label), y - labelHalfHeight, label);
    });
    canvas.setFontColor(RabbitColor);
    forEachTick(layout.rabbits, [&](double rabbits) {
        const std::string label = ticksLabel(rabbits, 1000);
        const int x = pixelAt(canvasPoint(layout, {rabbits, layout.foxes.min}, s))->x;
        canvas.TextOut(x - canvas.TextWidth(label) / 2, (layout.bottom + 3) * s, label);
    });
    const std::string title = "Rabbits (x 1000)";
    canvas.TextOut(layout.right * s - canvas.TextWidth(title), (layout.bottom + 17) * s, title);
}

// The right and bottom edges are exclusive, hence the extra one: at scale 1 a half of 3 around x =
// 100 covers 97 to 103, seven pixels centred on the point. A point without a pixel gets no mark.
void markPoint(Canvas& canvas, int s, const PhasePlaneLayout& layout, PhasePoint point, int half) {
    if (const std::optional<Pixel> at = pixelAt(canvasPoint(layout, point, s)))
        canvas.Rectangle(at->x - half * s, at->y - half * s, at->x + (half + 1) * s,
                         at->y + (half + 1) * s);
}

// A figure's caption and value; an undefined one shows an em dash, drawn as a stroke since
// the canvas writes Latin-1 text only, and the reason.
void drawFigure(Canvas& canvas, int s, int top, const FigureLine& figure) {
    int x = (FoxLabelsRight + 5) * s;
    canvas.TextOut(x, top, figure.caption);
    x += canvas.TextWidth(figure.caption);
    if (!figure.value.empty()) {
        canvas.TextOut(x, top, figure.value);
        return;
    }
    // The width of an M stands in for the dash's; the stroke stops one scaled unit short of it at
    // either end and is drawn with the canvas's current pen.
    const int em = canvas.TextWidth("M");
    canvas.MoveTo(x + s, top + DashStrokeDrop * s);
    canvas.LineTo(x + em - s, top + DashStrokeDrop * s);
    canvas.TextOut(x + em, top, " (" + figure.reason + ")");
}

} // namespace

void DrawPhasePlane(Canvas& canvas, int s, int width, int height, const PhasePlane& plane) {
    const PhasePlaneLayout layout = phasePlaneLayout(plane, width, height);
    DrawPhasePlaneFrame(canvas, s, width, height, layout, plane);
    PlotOrbit(canvas, s, layout, *plane.log, 0, plane.stepCount);
    DrawPhasePlaneMarks(canvas, s, layout, plane);
}

void DrawPhasePlaneFrame(Canvas& canvas, int s, int width, int height,
                         const PhasePlaneLayout& layout, const PhasePlane& plane) {
    // The clear pen lets the two background rectangles fill without an outline.
    canvas.setPenStyle(platform::PenStyle::Clear);
    canvas.setPenWidth(s);
    canvas.setBrushColor(BackgroundColor);
    canvas.Rectangle(0, 0, width * s, height * s);
    canvas.setBrushColor(PlotAreaColor);
    canvas.Rectangle(layout.left * s, layout.top * s, layout.right * s, layout.bottom * s);

    // This also turns the pen solid again, which the equilibrium lines, the dashed orbit and the
    // border depend on.
    drawGrid(canvas, s, layout);
    drawNullclines(canvas, s, layout, plane.equilibrium);
    drawTrueOrbit(canvas, s, layout, plane.trueOrbit);

    canvas.setPenColor(BorderColor);
    canvas.setBrushClear();
    canvas.setPenWidth(2 * s);
    canvas.Rectangle(layout.left * s, layout.top * s, layout.right * s, layout.bottom * s);
    drawScales(canvas, s, layout);
}

// Joins the records from the first index to the last, both included. The first record only places
// the pen, so extending a curve already drawn to record 10 means passing 10 again as the start,
// not 11.
void PlotOrbit(Canvas& canvas, int s, const PhasePlaneLayout& layout, const PopulationLog& log,
               int from, int to) {
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenWidth(s);
    canvas.setPenColor(RunOrbitColor);
    std::optional<Pixel> previous;
    for (int i = from; i <= to; ++i) {
        const PopulationRecord& record = log[std::size_t(i)];
        const std::optional<Pixel> here =
            pixelAt(canvasPoint(layout, {record.rabbits, record.foxes}, s));
        // Records that fall on the same pixel as the one before draw nothing.
        if (here && !previous)
            canvas.MoveTo(here->x, here->y);
        else if (here && *here != *previous)
            canvas.LineTo(here->x, here->y);
        // Storing an empty result too breaks the curve at a record without a pixel, and the next
        // drawable one starts afresh with a move.
        previous = here;
    }
}

void DrawPhasePlaneMarks(Canvas& canvas, int s, const PhasePlaneLayout& layout,
                         const PhasePlane& plane) {
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenWidth(s);
    canvas.setPenColor(TrueOrbitColor);
    canvas.setBrushClear();
    markPoint(canvas, s, layout, plane.equilibrium, EquilibriumMarkHalf);
    // The record at stepCount is the run's last, so the log must hold stepCount + 1 records.
    const PopulationRecord& newest = (*plane.log)[std::size_t(plane.stepCount)];
    canvas.setPenColor(RunOrbitColor);
    canvas.setBrushColor(RunOrbitColor);
    markPoint(canvas, s, layout, {newest.rabbits, newest.foxes}, NewestMarkHalf);

    // The fill of the newest mark must not carry over to the figures' text.
    canvas.setBrushClear();
    canvas.setFontSize(FontPoints * s);
    canvas.setFontColor(platform::clBlack);
    for (std::size_t i = 0; i < plane.figures.size(); ++i)
        drawFigure(canvas, s, (FiguresTop + FigureLineHeight * int(i)) * s, plane.figures[i]);
}
