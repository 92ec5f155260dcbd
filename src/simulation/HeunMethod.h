#pragma once

#include "simulation/Rates.h"

// Heun's method, of second order: an Euler step to a trial state, then the mean of the rates
// at both ends.
class HeunMethod {
public:
    explicit HeunMethod(const ModelParameters& parameters)
        : k_(coefficientsAs<long double>(parameters.coefficients)), width_(parameters.step) {}

    PhasePoint advance(PhasePoint from) const {
        using L = long double;
        const L rabbits = from.rabbits;
        const L foxes = from.foxes;
        const PairOf<L> first = rates(k_, rabbits, foxes);
        const PairOf<L> second =
            rates(k_, rabbits + width_ * first.rabbits, foxes + width_ * first.foxes);
        const L half = width_ / 2;
        return {double(rabbits + half * (first.rabbits + second.rabbits)),
                double(foxes + half * (first.foxes + second.foxes))};
    }

private:
    CoefficientsOf<long double> k_;
    long double width_;
};
