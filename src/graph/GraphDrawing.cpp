#include "graph/GraphDrawing.h"

#include "graph/GraphColors.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"

#include <algorithm>

using platform::Canvas;

namespace {

// The plot area at scale 1.
constexpr int PlotLeft = 57;
constexpr int PlotTop = 4;
constexpr int PlotRight = 857;
constexpr int PlotBottom = 184;
// The plot area is 800 by 180 units, so it holds 20 columns and 6 rows; the border supplies the
// outer lines.
constexpr int GridColumnWidth = 40;
constexpr int GridRowHeight = 30;
constexpr int RecordsPerColumn = 40;

// Far beyond the picture, where a line to a changed model's vast population still leaves
// the plot area as steeply as to the true value, and within 32 bits at scale 4. The
// program's own model never comes near it: its largest value, 3.854e10 rabbits, lies at
// y = −11561817.
constexpr long double FarestY = 1 << 28;

// The y of a value, from the product of the population and 30 divided by what one grid
// row stands for, in extended precision; scaled before rounding.
int scaledY(long double population, long double perGridRow, int scale) {
    const long double y = 183.0L - population * 30 / perGridRow;
    return int(platform::Round(std::clamp(y, -FarestY, FarestY) * scale));
}

void drawGrid(Canvas& canvas, int s) {
    for (int i = 1; i <= 19; ++i) {
        const int x = (PlotLeft + GridColumnWidth * i) * s;
        canvas.MoveTo(x, PlotTop * s);
        canvas.LineTo(x, PlotBottom * s);
    }
    for (int i = 1; i <= 5; ++i) {
        const int y = (PlotTop + GridRowHeight * i) * s;
        canvas.MoveTo(PlotLeft * s, y);
        canvas.LineTo(PlotRight * s, y);
    }
}

void drawScales(Canvas& canvas, int s) {
    canvas.setFontSize(8 * s);
    canvas.setFontColor(FoxColor);
    canvas.TextOut(12 * s, 2 * s, "Foxes");
    for (int i = 0; i <= 5; ++i) {
        const std::string label = platform::intToText(100 * i);
        // Subtracting the text width aligns the fox labels at their right edge, next to the plot
        // area.
        canvas.TextOut(52 * s - canvas.TextWidth(label), (176 - 30 * i) * s, label);
    }
    canvas.setFontColor(RabbitColor);
    canvas.TextOut(863 * s, 2 * s, "Rabbits");
    for (int i = 0; i <= 5; ++i)
        canvas.TextOut(862 * s, (176 - 30 * i) * s, platform::intToText(100 * i));
    canvas.TextOut(860 * s, 14 * s, "(x 1000)");
}

// Whether the step of this index ends a column of the graph, where its segment is drawn.
bool plotsSegment(int index) {
    return index % RecordsPerColumn == 0 && index >= RecordsPerColumn;
}

} // namespace

int rabbitY(double rabbits, int GraphScale) {
    return scaledY(rabbits, 100000, GraphScale);
}

int foxY(double foxes, int GraphScale) {
    return scaledY(foxes, 100, GraphScale);
}

void DrawGraphFrame(Canvas& canvas, int s, int pictureWidth, int pictureHeight) {
    canvas.setPenStyle(platform::PenStyle::Clear);
    canvas.setPenWidth(s);
    canvas.setBrushColor(BackgroundColor);
    canvas.Rectangle(0, 0, pictureWidth * s, pictureHeight * s);
    canvas.setBrushColor(PlotAreaColor);
    canvas.Rectangle(PlotLeft * s, PlotTop * s, PlotRight * s, PlotBottom * s);

    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenColor(GridColor);
    drawGrid(canvas, s);

    canvas.setPenColor(BorderColor);
    // With the brush still set, the border's rectangle would fill over the grid just drawn.
    canvas.setBrushClear();
    canvas.setPenWidth(2 * s);
    canvas.Rectangle(PlotLeft * s, PlotTop * s, PlotRight * s, PlotBottom * s);

    drawScales(canvas, s);
}

void PlotStepSegment(int index, Canvas& canvas, int s, const PopulationLog& log) {
    if (!plotsSegment(index))
        return;
    if (index > MaxStepCount)
        throw platform::ERangeError();
    const PopulationRecord& from = log[std::size_t(index - RecordsPerColumn)];
    const PopulationRecord& to = log[std::size_t(index)];
    const int x1 = (index / RecordsPerColumn + PlotLeft - 1) * s;
    const int x2 = (index / RecordsPerColumn + PlotLeft) * s;

    canvas.setPenWidth(2 * s);
    canvas.setPenColor(RabbitColor);
    canvas.MoveTo(x1, rabbitY(from.rabbits, s));
    canvas.LineTo(x2, rabbitY(to.rabbits, s));
    canvas.setPenColor(FoxColor);
    canvas.MoveTo(x1, foxY(from.foxes, s));
    canvas.LineTo(x2, foxY(to.foxes, s));
}

bool PlotsStepSegment(int index) {
    return plotsSegment(index);
}

void PlotStepSegmentsOnScreen(int after, int last, platform::RasterCanvas& canvas,
                              const PopulationLog& log) {
    const int first = std::max(RecordsPerColumn, (after / RecordsPerColumn + 1) * RecordsPerColumn);
    if (first > last)
        return;
    const platform::RasterCanvas::Batch batch(canvas);
    for (int index = first; index <= last; index += RecordsPerColumn)
        PlotStepSegment(index, canvas, platform::ScreenScale, log);
}

void PlotLoggedSegments(int stepCount, Canvas& canvas, int s, const PopulationLog& log) {
    for (int index = RecordsPerColumn; index <= stepCount; index += RecordsPerColumn)
        PlotStepSegment(index, canvas, s, log);
}
