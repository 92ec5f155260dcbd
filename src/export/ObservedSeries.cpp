/*
 * Turns a data series into the shared, read-only form the pictures draw: its words are spoken
 * first and then fitted to the canvas, and its points are moved to the model's time.
 */
#include "export/ObservedSeries.h"

#include "export/CanvasText.h"
#include "export/SpokenSeries.h"

std::shared_ptr<const ObservedData> observedSeries(const DataSeries& given) {
    const DataSeries series = spokenSeries(given);
    auto data = std::make_shared<ObservedData>();
    data->name = canvasText(series.name);
    data->rabbitsName = canvasText(series.rabbitsName);
    data->foxesName = canvasText(series.foxesName);
    // The first point is read unconditionally, so the series must hold at least one.
    data->firstTime = series.points.front().time;
    data->rabbitsUnit = canvasText(series.rabbitsUnit);
    data->foxesUnit = canvasText(series.foxesUnit);
    data->timeUnit = canvasText(series.timeUnit);
    // Taken from the series as given, so the key stays clear of what spokenSeries and canvasText
    // do to the displayed unit.
    data->timeUnitKey = given.timeUnit;
    data->points.reserve(series.points.size());
    for (std::size_t i = 0; i < series.points.size(); ++i)
        data->points.push_back(
            {series.modelTime(i), series.points[i].rabbits, series.points[i].foxes});
    return data;
}
