#pragma once

#include "simulation/PopulationLog.h"

// The states a run may take, and why a run ends that leaves them.

// The largest population a run may reach; beyond it, or at a value that is no number, it
// has left the range a double keeps meaningful through a step.
inline constexpr double LargestPopulation = 1e300;

// A population below zero is no population at all: the true system never takes one from a
// start at or above zero, since a population at zero stays there. Only a step too large for
// the model overshoots zero, and every state after it is meaningless (the other population
// then grows without bound), so the run ends before it. Zero itself, a population died out,
// is in range.
// Inline: runs of many steps ask it once a step.
inline bool inRange(PhasePoint state) {
    return state.rabbits >= 0 && state.rabbits <= LargestPopulation && state.foxes >= 0 &&
           state.foxes <= LargestPopulation;
}

// Why a run left the range.
enum class RangeExit {
    // A population beyond LargestPopulation, or no number.
    BeyondLargest,
    RabbitsBelowZero,
    FoxesBelowZero,
    // The adaptive method's internal step fell below what the time of a step resolves.
    StepUnresolved,
    // The adaptive method needed more internal steps for one step than it may take.
    TooManyInternalSteps,
};

// Why a state out of range is out of it.
inline RangeExit rangeExitOf(PhasePoint state) {
    if (!(state.rabbits <= LargestPopulation && state.foxes <= LargestPopulation &&
          state.rabbits >= -LargestPopulation && state.foxes >= -LargestPopulation))
        return RangeExit::BeyondLargest;
    return state.rabbits < 0 ? RangeExit::RabbitsBelowZero : RangeExit::FoxesBelowZero;
}

// Why a method's next state is out of range: what the method says, if it gave up, or else
// the state's own reason.
template <typename Method> RangeExit rangeExitOf(const Method& method, PhasePoint next) {
    if constexpr (requires { method.gaveUp(); })
        if (const auto why = method.gaveUp())
            return *why;
    return rangeExitOf(next);
}
