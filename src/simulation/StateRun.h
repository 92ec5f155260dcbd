#pragma once

#include "simulation/IntegrationMethod.h"
#include "simulation/Population.h"

#include <optional>

// A run without a log, for figures that need only its states as they pass: the same steps a
// Population takes, state by state, with nothing kept. Sweeps and the half-step check use
// it; its states equal the logged ones bit for bit.

struct StateRunEnd {
    // The steps taken, and the newest state.
    int steps = 0;
    PhasePoint newest;
    // The step whose state left the range, as Population::leftRangeAt().
    std::optional<int> leftRangeAt;
};

// Runs up to `steps` steps from the start, calling onState(step, state) for each state after
// the start, in order, and ending early where a state leaves the range.
template <typename OnState>
StateRunEnd runStates(const ModelParameters& parameters, PhasePoint start, int steps,
                      OnState&& onState) {
    return withMethod(parameters, [&](auto& method) {
        StateRunEnd end{0, start, std::nullopt};
        while (end.steps < steps) {
            const PhasePoint next = method.advance(end.newest);
            if (!inRange(next)) {
                end.leftRangeAt = end.steps + 1;
                break;
            }
            ++end.steps;
            end.newest = next;
            onState(end.steps, next);
        }
        return end;
    });
}
