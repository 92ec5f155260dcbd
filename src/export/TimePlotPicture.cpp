#include "export/TimePlotPicture.h"

#include "analysis/TrueOrbit.h"
#include "export/TimeUnitWords.h"
#include "graph/PictureText.h"
#include "graph/TimePlotDrawing.h"
#include "platform/RasterCanvas.h"

#include <algorithm>

namespace {

// What the legend says of the runs left out, by the units their time counts in.
std::string leftOutText(const std::vector<std::string>& units, const ObservedData& data) {
    if (units.empty())
        return {};
    const QString dataUnit = QString::fromStdString(data.timeUnit);
    if (std::any_of(units.begin(), units.end(),
                    [&](const std::string& unit) { return unit != units.front(); }))
        return PictureText::tr("Runs in other units than the data's %1 are not drawn")
            .arg(dataUnit)
            .toStdString();
    return PictureText::tr("Runs in %1 are not drawn on the data's %2")
        .arg(QString::fromStdString(drawnTimeUnit(units.front())), dataUnit)
        .toStdString();
}

} // namespace

TimePlot timePlotOf(const ShownRun& run, std::vector<PhasePoint> trueOrbit,
                    std::vector<ComparedRun> keptRuns, std::shared_ptr<const ObservedData> data,
                    int plannedSteps) {
    TimePlot plot;
    // A run that left the range ends where its log does, and data shown set the span they
    // are compared over; otherwise the scale holds the steps asked for, one at least.
    if (!run.leftRangeAt && !data)
        plot.plannedEnd = double((long double)std::max(plannedSteps, 1) * run.parameters.step);
    // A run that left the range says so where it is named: its curves end at the step before.
    plot.runLabel =
        run.leftRangeAt
            ? PictureText::tr("Run, left the range at step %1").arg(*run.leftRangeAt).toStdString()
            : PictureText::tr("Run").toStdString();
    plot.runLeftRange = run.leftRangeAt.has_value();
    plot.timeUnit = drawnTimeUnit(run.parameters.timeUnit);
    if (!data) {
        plot.run = run.records;
        plot.trueOrbit = std::move(trueOrbit);
        plot.keptRuns = std::move(keptRuns);
        return plot;
    }
    // The data's times are the axis's. A run whose time counts in another unit has no place
    // on it: its time 1 is no year after the data's first.
    plot.timeUnit = data->timeUnit;
    plot.timeOrigin = data->firstTime;
    std::vector<std::string> leftOut;
    if (run.parameters.timeUnit == data->timeUnitKey) {
        plot.run = run.records;
        plot.trueOrbit = std::move(trueOrbit);
    } else {
        leftOut.push_back(run.parameters.timeUnit);
    }
    for (ComparedRun& kept : keptRuns)
        if (kept.timeUnit == data->timeUnitKey)
            plot.keptRuns.push_back(std::move(kept));
        else
            leftOut.push_back(kept.timeUnit);
    plot.leftOut = leftOutText(leftOut, *data);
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
