#include "export/TimePlotPicture.h"

#include "graph/TimePlotDrawing.h"
#include "platform/RasterCanvas.h"

TimePlot timePlotOf(const ShownRun& run, std::vector<ComparedRun> keptRuns) {
    TimePlot plot;
    plot.run = run.records;
    plot.plannedEnd = double((long double)MaxStepCount * run.parameters.step);
    plot.keptRuns = std::move(keptRuns);
    plot.runLabel = "Run";
    return plot;
}

GraphPicture timePlotPicture(TimePlot plot, QSize size, const QImage& screenPicture) {
    const auto draw = [plot = std::move(plot), size](platform::Canvas& canvas, int scale) {
        DrawTimePlot(canvas, scale, size.width(), size.height(), plot);
    };
    return GraphPicture{size, draw, screenPicture, QStringLiteral("Veltrane time plot"),
                        QStringLiteral("Rabbits and foxes against time")};
}

GraphPicture timePlotPicture(const Population& population, QSize size) {
    const ShownRun run{
        population.parameters(), population.records(), population.leftRangeAt(), {}, {}};
    TimePlot plot = timePlotOf(run);
    platform::RasterCanvas screen(size.width(), size.height());
    DrawTimePlot(screen, platform::ScreenScale, size.width(), size.height(), plot);
    return timePlotPicture(std::move(plot), size, screen.image());
}
