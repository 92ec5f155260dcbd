// The run a fitted model takes to follow its data: the adaptive method, a step at the data's
// spacing or finer, and a length that reaches the data's last time.
#include "analysis/FittedRun.h"
#include "analysis/BuiltInSeries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

DataSeries seriesAt(const std::vector<double>& times) {
    DataSeries series;
    for (const double time : times)
        series.points.push_back({time, 1, 1});
    return series;
}

std::vector<double> everyUnit(int count) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i)
        times.push_back(1900 + i);
    return times;
}

struct Case {
    const char* name;
    DataSeries series;
    // Worked out by hand: the span over MaxStepCount, rounded up to 1, 2 or 5 times a power
    // of ten, no wider than the closest two times, within 0.001 to 50.
    double step;
    int steps;
};

TEST(FittedRun, FollowsTheDataWithTheAdaptiveMethodOverTheirSpan) {
    const Case cases[] = {
        // 20 years over 32000 steps: 0.000625, below the smallest step.
        {"the lynx and hare series", builtInSeriesKeyed("lynx-hare")->series(), 0.001, 20000},
        // 1000 / 32000 = 0.03125, rounded up.
        {"a long span", seriesAt({0, 500, 1000}), 0.05, 20000},
        // Two times 0.002 apart: the step stays at their spacing or finer.
        {"two times close together", seriesAt({0, 0.002, 25}), 0.001, 25000},
        // 40000 / 32000 = 1.25 would round to 2, wider than the spacing of 1: the step that
        // just reaches the end.
        {"more times than a run has steps", seriesAt(everyUnit(40001)), 1.25, 32000},
        // 3e6 / 32000 = 93.75, beyond the widest step: a full run of 50 falls short.
        {"a span no run reaches", seriesAt({0, 1e6, 3e6}), 50, MaxStepCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FittedRun run = fittedRunOf(c.series);
        EXPECT_EQ(run.method, Method::Rk45);
        EXPECT_EQ(run.step, c.step);
        EXPECT_EQ(stepsToCover(c.series, run.step), c.steps);
    }
}

// The fewest steps whose last logged time, the step's number times the width rounded once,
// is at or past the data's last time.
TEST(FittedRun, StepsToCoverReachTheLastTimeAndNoFurther) {
    const DataSeries lynx = builtInSeriesKeyed("lynx-hare")->series();
    for (const double step : {0.001, 0.003, 0.1, 0.7, 3.0, 20.0, 50.0}) {
        SCOPED_TRACE(step);
        const int steps = stepsToCover(lynx, step);
        const auto timeOf = [step](int n) { return double((long double)n * step); };
        EXPECT_GE(timeOf(steps), 20);
        EXPECT_LT(timeOf(steps - 1), 20);
    }
}

} // namespace
