#include "simulation/RunLength.h"

#include <algorithm>
#include <cmath>

namespace {

// The time of a run's step, as the log has it.
double timeOfStep(int steps, double step) {
    return double((long double)steps * step);
}

} // namespace

bool isRunSteps(double amount) {
    return amount >= 1 && amount <= MaxStepCount && amount == std::floor(amount);
}

bool isEndTime(double amount) {
    return amount > 0 && amount <= LatestEndTime;
}

bool isRunLength(const RunLength& length) {
    return length.unit == RunLength::Unit::Steps ? isRunSteps(length.amount)
                                                 : isEndTime(length.amount);
}

int stepsToReach(double time, double step) {
    if (!(time > 0))
        return 0;
    // The quotient is close; the log's times, rounded to doubles, settle the last step.
    int steps = int(std::min<double>(std::ceil(time / step), MaxStepCount));
    while (steps > 0 && timeOfStep(steps - 1, step) >= time)
        --steps;
    while (steps < MaxStepCount && timeOfStep(steps, step) < time)
        ++steps;
    return steps;
}

int plannedSteps(const RunLength& length, double step) {
    const int steps = length.unit == RunLength::Unit::Steps
                          ? int(std::clamp<double>(length.amount, 1, MaxStepCount))
                          : stepsToReach(length.amount, step);
    return std::max(steps, 1);
}
