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
        // The rate at the state the last step landed on comes along; any other state, the
        // first or one a run was set to, has its own evaluated.
        if (!(from == landed_))
            rate_ = rates(integrator_.coefficients(), state.rabbits, state.foxes);
        if (!integrator_.advance(state, rate_, width_)) {
            landed_ = Unlanded;
            return Unlanded;
        }
        landed_ = {double(state.rabbits), double(state.foxes)};
        return landed_;
    }

    std::int64_t internalSteps() const { return integrator_.steps(); }

private:
    static constexpr PhasePoint Unlanded = {std::numeric_limits<double>::quiet_NaN(),
                                            std::numeric_limits<double>::quiet_NaN()};

    DormandPrince<long double, LandOnDoubles> integrator_;
    double width_;
    PhasePoint landed_ = Unlanded;
    PairOf<long double> rate_{};
};
