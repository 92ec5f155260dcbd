#include "graph/PlotArea.h"

#include "graph/GraphColors.h"

void drawPlotBackground(platform::Canvas& canvas, int s, int width, int height, int left, int top,
                        int right, int bottom) {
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
    canvas.setBrushClear();
    canvas.setPenWidth(2 * s);
    canvas.Rectangle(left * s, top * s, right * s, bottom * s);
}
