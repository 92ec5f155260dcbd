#pragma once

#include "simulation/DormandPrince.h"

#include <cstdint>
#include <limits>

// The adaptive method: Dormand–Prince 5(4) to the model's relative tolerance, its internal
// steps landing on every multiple of the step width so that the log holds the state there.
class Rk45Method {
public:
    explicit Rk45Method(const ModelParameters& parameters)
        : integrator_(coefficientsAs<long double>(parameters.coefficients), parameters.tolerance),
          width_(parameters.step) {}

    PhasePoint advance(PhasePoint from) {
        PairOf<long double> state{from.rabbits, from.foxes};
        if (!integrator_.advance(state, width_))
            return {std::numeric_limits<double>::quiet_NaN(),
                    std::numeric_limits<double>::quiet_NaN()};
        return {double(state.rabbits), double(state.foxes)};
    }

    std::int64_t internalSteps() const { return integrator_.steps(); }

private:
    DormandPrince<long double> integrator_;
    double width_;
};
