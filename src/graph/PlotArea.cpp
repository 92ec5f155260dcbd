/*
 * Paints what lies around a picture's curves: the background before them, the border and the note
 * after. Each function scales its coordinates itself and leaves its pen, brush or font set on the
 * canvas.
 */
#include "graph/PlotArea.h"

#include "graph/GraphColors.h"

namespace {

// The size and line of the scales' titles.
constexpr int NoteFontPoints = 8;
constexpr int NoteBelowPlot = 17;

} // namespace

void drawPlotBackground(platform::Canvas& canvas, int s, int width, int height, int left, int top,
                        int right, int bottom) {
    // No outline around either rectangle. The pen stays clear afterwards, so a caller has to
    // choose a solid one before drawing lines.
    canvas.setPenStyle(platform::PenStyle::Clear);
    canvas.setPenWidth(s);
    canvas.setBrushColor(BackgroundColor);
    canvas.Rectangle(0, 0, width * s, height * s);
    canvas.setBrushColor(PlotAreaColor);
    canvas.Rectangle(left * s, top * s, right * s, bottom * s);
}

void drawPlotBorder(platform::Canvas& canvas, int s, int left, int top, int right, int bottom) {
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenColor(BorderColor);
    // With a filling brush the rectangle would cover the curves already drawn inside it.
    canvas.setBrushClear();
    canvas.setPenWidth(2 * s);
    canvas.Rectangle(left * s, top * s, right * s, bottom * s);
}

void drawBeyondViewNote(platform::Canvas& canvas, int s, int left, int bottom,
                        const RunsBeyondView& runs) {
    if (!runs.any())
        return;
    canvas.setFontSize(NoteFontPoints * s);
    canvas.setFontColor(platform::clBlack);
    canvas.TextOut(left * s, (bottom + NoteBelowPlot) * s, beyondViewNote(runs));
}
