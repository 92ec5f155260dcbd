#include "export/ObservedSeries.h"

#include "export/CanvasText.h"
#include "export/SpokenSeries.h"

namespace {

// The longest name a picture shows whole.
constexpr std::size_t LongestName = 40;

} // namespace

std::shared_ptr<const ObservedData> observedSeries(const DataSeries& given) {
    const DataSeries series = spokenSeries(given);
    auto data = std::make_shared<ObservedData>();
    data->name = canvasText(series.name, LongestName);
    data->rabbitsName = canvasText(series.rabbitsName, LongestName);
    data->foxesName = canvasText(series.foxesName, LongestName);
    data->firstTime = series.points.front().time;
    data->timeUnit = canvasText(series.timeUnit, LongestName);
    data->points.reserve(series.points.size());
    for (std::size_t i = 0; i < series.points.size(); ++i)
        data->points.push_back(
            {series.modelTime(i), series.points[i].rabbits, series.points[i].foxes});
    return data;
}
