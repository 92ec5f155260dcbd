#pragma once

#include "simulation/Rates.h"

// What a method of fixed steps works with: the coefficients in extended precision and the
// step width.
struct FixedStep {
    explicit FixedStep(const ModelParameters& parameters)
        : k(coefficientsAs<long double>(parameters.coefficients)), width(parameters.step) {}

    CoefficientsOf<long double> k;
    long double width;
};
