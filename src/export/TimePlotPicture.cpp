#include "export/TimePlotPicture.h"

#include "analysis/TrueOrbit.h"
#include "graph/PictureText.h"
#include "graph/TimePlotDrawing.h"
#include "platform/RasterCanvas.h"

#include <algorithm>

TimePlot timePlotOf(const ShownRun& run, std::vector<PhasePoint> trueOrbit,
                    std::vector<ComparedRun> keptRuns, std::shared_ptr<const ObservedData> data,
                    int plannedSteps) {
    TimePlot plot;
    plot.run = run.records;
    // A run that left the range ends where its log does, and data shown set the span they
    // are compared over; otherwise the scale holds the steps asked for, one at least.
    if (!run.leftRangeAt && !data)
        plot.plannedEnd = double((long double)std::max(plannedSteps, 1) * run.parameters.step);
    plot.keptRuns = std::move(keptRuns);
    plot.trueOrbit = std::move(trueOrbit);
    // A run that left the range says so where it is named: its curves end at the step before.
    plot.runLabel =
        run.leftRangeAt
            ? PictureText::tr("Run, left the range at step %1").arg(*run.leftRangeAt).toStdString()
            : PictureText::tr("Run").toStdString();
    plot.runLeftRange = run.leftRangeAt.has_value();
    plot.timeUnit = PictureText::tr("time units").toStdString();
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
                             std::shared_ptr<const ObservedData> data, int plannedSteps) {
    const ShownRun run{
        population.parameters(), population.records(), population.leftRangeAt(), {}, {}};
    const PopulationRecord& start = population.first();
    TimePlot plot =
        timePlotOf(run, trueOrbit(run.parameters.coefficients, {start.rabbits, start.foxes}),
                   std::move(keptRuns), std::move(data), plannedSteps);
    platform::RasterCanvas screen(size.width(), size.height());
    {
        const platform::RasterCanvas::Batch batch(screen);
        DrawTimePlot(screen, platform::ScreenScale, size.width(), size.height(), plot);
    }
    return timePlotPicture(std::move(plot), size, screen.image());
}
