#pragma once

#include "simulation/FixedStep.h"

// Heun's method, of second order: an Euler step to a trial state, then the mean of the rates
// at both ends.
template <typename M> class HeunMethod {
public:
    // The model the method steps.
    using System = M;

    explicit HeunMethod(const ModelParameters& parameters) : step_(parameters) {}

    PhasePoint advance(PhasePoint from) const {
        using L = long double;
        const L rabbits = from.rabbits;
        const L foxes = from.foxes;
        const PairOf<L> first = rates(step_.k, rabbits, foxes);
        const PairOf<L> second = rates(step_.k, rabbits + step_.width * first.rabbits,
                                       foxes + step_.width * first.foxes);
        const L half = step_.width / 2;
        return {double(rabbits + half * (first.rabbits + second.rabbits)),
                double(foxes + half * (first.foxes + second.foxes))};
    }

private:
    FixedStep<M> step_;
};
