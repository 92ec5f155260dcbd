#pragma once

#include "simulation/FixedStep.h"

// Symplectic Euler: the rabbits advance first by their rate at the state the step starts
// from, then the foxes by theirs at the new rabbits. As cheap as explicit Euler, and its
// orbits stay closed instead of spiralling outward.
template <typename M> class SemiImplicitEulerMethod {
public:
    // The model the method steps.
    using System = M;

    explicit SemiImplicitEulerMethod(const ModelParameters& parameters) : step_(parameters) {}

    PhasePoint advance(PhasePoint from) const {
        const long double rabbits = from.rabbits;
        const long double foxes = from.foxes;
        const long double newRabbits =
            rates(step_.k, rabbits, foxes).rabbits * step_.width + rabbits;
        const long double newFoxes = rates(step_.k, newRabbits, foxes).foxes * step_.width + foxes;
        return {double(newRabbits), double(newFoxes)};
    }

private:
    FixedStep<M> step_;
};
