#pragma once

#include "simulation/ModelParameters.h"
#include "simulation/PopulationLog.h"

// How long a run goes: a number of steps, or until an end time, which it reaches in as many
// steps of its width as that takes. Either way it holds no more steps than the log.
struct RunLength {
    enum class Unit { Steps, EndTime };
    Unit unit = Unit::Steps;
    // Steps, or time units.
    double amount = MaxStepCount;

    bool operator==(const RunLength&) const = default;
};

// The program's own run: the whole log.
inline constexpr RunLength FullRun{};

// The latest end time a run can reach: the whole log at the widest step.
inline constexpr double LatestEndTime = MaxStepCount * LargestStep;

// A whole number of steps from 1 to MaxStepCount.
bool isRunSteps(double amount);
// A time above 0, up to LatestEndTime.
bool isEndTime(double amount);
bool isRunLength(const RunLength& length);

// The fewest steps of the width whose time, as the log has it, reaches the time; at most a
// full log, and none for a time at or before 0.
int stepsToReach(double time, double step);

// The steps a run of the length takes at the step width: one at least.
int plannedSteps(const RunLength& length, double step);
