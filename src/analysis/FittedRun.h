#pragma once

#include "analysis/DataSeries.h"
#include "simulation/ModelParameters.h"

#include <string>

// How a fitted model runs so that its run follows the data it was fitted to: by the adaptive
// method, as the fit integrates it, logging at the data's resolution or finer, in a step
// whose full run of MaxStepCount steps reaches the data's last time. Steps of explicit Euler
// as wide as the data's spacing can take a fitted model far off its orbit, and below zero.
struct FittedRun {
    Method method = Method::Rk45;
    double step = 0;
};

// The smallest step of 1, 2 or 5 times a power of ten with which a full run reaches the
// series' last time, no wider than the closest two of its times and within the steps a
// model takes. Where a full run cannot log at that spacing and still reach the end (more
// than MaxStepCount times), reaching the end wins.
FittedRun fittedRunOf(const DataSeries& series);

// The time unit of a model fitted to the series: the data's, since the fit takes their times
// as the model's, so that its rates are per the data's unit; the program's own where the
// data's is no name a model's time takes (isTimeUnit).
std::string fittedTimeUnit(const DataSeries& series);

// The fewest steps of the width whose last time reaches the series' last time, at most a
// full run.
int stepsToCover(const DataSeries& series, double step);
