#pragma once

#include "simulation/Rates.h"

// Explicit Euler: both populations advance by one step of their rates at the state the step
// starts from, so the foxes see the rabbits before the step.
class EulerMethod {
public:
    explicit EulerMethod(const ModelParameters& parameters)
        : k_(coefficientsAs<long double>(parameters.coefficients)), width_(parameters.step) {}

    PhasePoint advance(PhasePoint from) {
        const long double rabbits = from.rabbits;
        const long double foxes = from.foxes;
        const PairOf<long double> change = rates(k_, rabbits, foxes);
        return {double(change.rabbits * width_ + rabbits), double(change.foxes * width_ + foxes)};
    }

private:
    CoefficientsOf<long double> k_;
    long double width_;
};
