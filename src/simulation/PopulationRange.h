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
    // No rabbits left in a model that divides by them (Leslie–Gower's foxes need some).
    RabbitsGone,
};

// Why a state out of range is out of it.
inline RangeExit rangeExitOf(PhasePoint state) {
    if (!(state.rabbits <= LargestPopulation && state.foxes <= LargestPopulation &&
          state.rabbits >= -LargestPopulation && state.foxes >= -LargestPopulation))
        return RangeExit::BeyondLargest;
    return state.rabbits < 0 ? RangeExit::RabbitsBelowZero : RangeExit::FoxesBelowZero;
}

// Whether the method's model divides by the rabbits, so that a state without any is out of
// its range: its model says so by DividesByRabbits.
template <typename Method> constexpr bool dividesByRabbits() {
    return requires {
        Method::System::DividesByRabbits;
    };
}

// Whether a state is in the range of the method's model: in range, and with rabbits above
// zero where the model divides by them.
template <typename Method> bool inRangeOf(const Method&, PhasePoint state) {
    if constexpr (dividesByRabbits<Method>())
        return inRange(state) && state.rabbits > 0;
    else
        return inRange(state);
}

// Why a method's next state is out of range: what the method says, if it gave up, or else
// the state's own reason.
template <typename Method> RangeExit rangeExitOf(const Method& method, PhasePoint next) {
    if constexpr (requires { method.gaveUp(); })
        if (const auto why = method.gaveUp())
            return *why;
    if constexpr (dividesByRabbits<Method>())
        if (next.rabbits == 0)
            return RangeExit::RabbitsGone;
    return rangeExitOf(next);
}
