/*
 * Carries one state forward by a fixed width, working in long double from the rates of whichever
 * model is plugged in; nothing is kept between calls, so each result depends only on the state
 * passed in.
 */
#pragma once

#include "simulation/FixedStep.h"

// The classic fourth-order Runge–Kutta method: four rates across the step, weighted
// 1, 2, 2, 1.
template <typename M> class Rk4Method {
public:
    // The model the method steps.
    using System = M;

    explicit Rk4Method(const ModelParameters& parameters) : step_(parameters) {}

    PhasePoint advance(PhasePoint from) const {
        using L = long double;
        const L r = from.rabbits;
        const L f = from.foxes;
        const L h = step_.width;
        const PairOf<L> k1 = rates(step_.k, r, f);
        const PairOf<L> k2 = rates(step_.k, r + h / 2 * k1.rabbits, f + h / 2 * k1.foxes);
        const PairOf<L> k3 = rates(step_.k, r + h / 2 * k2.rabbits, f + h / 2 * k2.foxes);
        const PairOf<L> k4 = rates(step_.k, r + h * k3.rabbits, f + h * k3.foxes);
        // The weights add up to 6: four equal rates of 3 over a width of 0.1 give 0.1 / 6 * 18 =
        // 0.3.
        return {double(r + h / 6 * (k1.rabbits + 2 * k2.rabbits + 2 * k3.rabbits + k4.rabbits)),
                double(f + h / 6 * (k1.foxes + 2 * k2.foxes + 2 * k3.foxes + k4.foxes))};
    }

private:
    FixedStep<M> step_;
};
