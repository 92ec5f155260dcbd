#include "export/TimePlotPicture.h"

#include "analysis/TrueOrbit.h"
#include "graph/TimePlotDrawing.h"
#include "platform/RasterCanvas.h"

TimePlot timePlotOf(const ShownRun& run, std::vector<PhasePoint> trueOrbit,
                    std::vector<ComparedRun> keptRuns, std::shared_ptr<const ObservedData> data) {
    TimePlot plot;
    plot.run = run.records;
    plot.plannedEnd = double((long double)MaxStepCount * run.parameters.step);
    plot.keptRuns = std::move(keptRuns);
    plot.trueOrbit = std::move(trueOrbit);
    plot.runLabel = "Run";
    if (data) {
        plot.timeUnit = data->timeUnit;
        plot.timeOrigin = data->firstTime;
    }
    plot.data = std::move(data);
    return plot;
}

GraphPicture timePlotPicture(TimePlot plot, QSize size, const QImage& screenPicture) {
    const auto draw = [plot = std::move(plot), size](platform::Canvas& canvas, int scale) {
        DrawTimePlot(canvas, scale, size.width(), size.height(), plot);
    };
    return GraphPicture{size, draw, screenPicture, QStringLiteral("Veltrane time plot"),
                        QStringLiteral("Rabbits and foxes against time")};
}

GraphPicture timePlotPicture(const Population& population, QSize size,
                             std::vector<ComparedRun> keptRuns,
                             std::shared_ptr<const ObservedData> data) {
    const ShownRun run{
        population.parameters(), population.records(), population.leftRangeAt(), {}, {}};
    const PopulationRecord& start = population.first();
    TimePlot plot =
        timePlotOf(run, trueOrbit(run.parameters.coefficients, {start.rabbits, start.foxes}),
                   std::move(keptRuns), std::move(data));
    platform::RasterCanvas screen(size.width(), size.height());
    {
        const platform::RasterCanvas::Batch batch(screen);
        DrawTimePlot(screen, platform::ScreenScale, size.width(), size.height(), plot);
    }
    return timePlotPicture(std::move(plot), size, screen.image());
}
