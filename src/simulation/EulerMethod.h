#pragma once

#include "simulation/FixedStep.h"

// Explicit Euler: both populations advance by one step of their rates at the state the step
// starts from, so the foxes see the rabbits before the step.
template <typename M> class EulerMethod {
public:
    // The model the method steps.
    using System = M;

    explicit EulerMethod(const ModelParameters& parameters) : step_(parameters) {}

    PhasePoint advance(PhasePoint from) {
        const long double rabbits = from.rabbits;
        const long double foxes = from.foxes;
        const PairOf<long double> change = rates(step_.k, rabbits, foxes);
        return {double(change.rabbits * step_.width + rabbits),
                double(change.foxes * step_.width + foxes)};
    }

private:
    FixedStep<M> step_;
};
