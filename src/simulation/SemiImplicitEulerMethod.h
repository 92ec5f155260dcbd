#pragma once

#include "simulation/Rates.h"

// Symplectic Euler: the rabbits advance first by their rate at the state the step starts
// from, then the foxes by theirs at the new rabbits. As cheap as explicit Euler, and its
// orbits stay closed instead of spiralling outward.
class SemiImplicitEulerMethod {
public:
    explicit SemiImplicitEulerMethod(const ModelParameters& parameters)
        : k_(coefficientsAs<long double>(parameters.coefficients)), width_(parameters.step) {}

    PhasePoint advance(PhasePoint from) const {
        const long double rabbits = from.rabbits;
        const long double foxes = from.foxes;
        const long double newRabbits = rates(k_, rabbits, foxes).rabbits * width_ + rabbits;
        const long double newFoxes = rates(k_, newRabbits, foxes).foxes * width_ + foxes;
        return {double(newRabbits), double(newFoxes)};
    }

private:
    CoefficientsOf<long double> k_;
    long double width_;
};
