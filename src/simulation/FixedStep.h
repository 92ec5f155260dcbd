#pragma once

#include "simulation/ModelParameters.h"
#include "simulation/Models.h"

// What a method of fixed steps works with: the model's rates with their parameters in
// extended precision, and the step width.
template <typename M> struct FixedStep {
    explicit FixedStep(const ModelParameters& parameters)
        : k(M::template ratesOf<long double>(parameters.coefficients.values)),
          width(parameters.step) {}

    RatesOf<M, long double> k;
    long double width;
};
