/*
 * Chooses the step, method and time unit for running a fitted model over its data, measuring
 * everything in the series' own times.
 */
#include "analysis/FittedRun.h"

#include "analysis/RoundStep.h"
#include "simulation/RunLength.h"

#include <algorithm>
#include <cmath>

namespace {

double span(const DataSeries& series) {
    return series.modelTime(series.points.size() - 1);
}

double closestTimes(const DataSeries& series) {
    // Starting from the whole span leaves a series of one point with its span as the answer.
    double closest = span(series);
    for (std::size_t i = 1; i < series.points.size(); ++i)
        closest = std::min(closest, series.points[i].time - series.points[i - 1].time);
    return closest;
}

} // namespace

FittedRun fittedRunOf(const DataSeries& series) {
    const double reach = span(series) / MaxStepCount;
    double step = reach > 0 ? roundStepUp(reach) : SmallestStep;
    // Rounding up can overshoot the spacing: reach 0.3 rounds to 0.5, and with closest times 0.4
    // the step becomes 0.4; with 0.2 it stays 0.3.
    if (step > closestTimes(series))
        step = std::max(reach, closestTimes(series));
    return {Method::Rk45, std::clamp(step, SmallestStep, LargestStep)};
}

std::string fittedTimeUnit(const DataSeries& series) {
    return isTimeUnit(series.timeUnit) ? series.timeUnit : std::string(ProgramTimeUnit);
}

int stepsToCover(const DataSeries& series, double step) {
    return stepsToReach(span(series), step);
}
