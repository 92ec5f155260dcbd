#pragma once

#include "simulation/IntegrationMethod.h"
#include "simulation/Population.h"

#include <cstdint>
#include <optional>
#include <vector>

// A run without a log, for figures that need only its states as they pass: the same steps a
// Population takes, state by state, with nothing kept. Sweeps and the half-step check use
// it; its states equal the logged ones bit for bit.

struct StateRunEnd {
    // The steps taken, and the newest state.
    int steps = 0;
    PhasePoint newest;
    // The step whose state left the range, as Population::leftRangeAt().
    std::optional<int> leftRangeAt;
    // Why, as Population::rangeExit().
    std::optional<RangeExit> rangeExit;
    // The internal steps of a method that takes any.
    std::optional<std::int64_t> internalSteps;
};

// Runs up to `steps` steps of the method from the start, calling onState(step, state) for
// each state after the start, in order, and ending early where a state leaves the range.
template <typename Method, typename OnState>
StateRunEnd runStatesOf(Method& method, PhasePoint start, int steps, OnState&& onState) {
    StateRunEnd end{0, start, std::nullopt, std::nullopt, std::nullopt};
    while (end.steps < steps) {
        const PhasePoint next = method.advance(end.newest);
        if (!inRangeOf(method, next)) {
            end.leftRangeAt = end.steps + 1;
            end.rangeExit = rangeExitOf(method, next);
            break;
        }
        ++end.steps;
        end.newest = next;
        onState(end.steps, next);
    }
    if constexpr (requires { method.internalSteps(); })
        end.internalSteps = method.internalSteps();
    return end;
}

// The same with the method the parameters name.
template <typename OnState>
StateRunEnd runStates(const ModelParameters& parameters, PhasePoint start, int steps,
                      OnState&& onState) {
    return withMethod(parameters,
                      [&](auto& method) { return runStatesOf(method, start, steps, onState); });
}

// A run's records from the start, made at once with nothing watching: what a run kept on
// request holds. The end says how far it got.
struct RecordedRun {
    std::vector<PopulationRecord> records;
    StateRunEnd end;
};
RecordedRun recordRun(const ModelParameters& parameters, PhasePoint start, int steps);
