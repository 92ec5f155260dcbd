#pragma once

#include "simulation/DormandPrince.h"
#include "simulation/ModelParameters.h"
#include "simulation/Models.h"

#include <cstdint>
#include <limits>
#include <optional>

// The adaptive method: Dormand–Prince 5(4) to the model's relative tolerance, its internal
// steps landing on every multiple of the step width so that the log holds the state there.
// It gives up a step whose internal steps fall below what its time resolves, or that would
// take more than MostInternalStepsPerStep of them: a model too stiff for the step width and
// the tolerance would otherwise hold the program for hours.
inline constexpr std::int64_t MostInternalStepsPerStep = 100000;

template <typename M> class Rk45Method {
public:
    // The model the method steps.
    using System = M;

    explicit Rk45Method(const ModelParameters& parameters)
        : integrator_(M::template ratesOf<long double>(parameters.coefficients.values),
                      parameters.tolerance, MostInternalStepsPerStep),
          width_(parameters.step) {}

    PhasePoint advance(PhasePoint from) {
        PairOf<long double> state{from.rabbits, from.foxes};
        // The rate at the state the last step landed on comes along; any other state, the
        // first or one a run was set to, has its own evaluated.
        if (!(from == landed_))
            rate_ = rates(integrator_.system(), state.rabbits, state.foxes);
        if (!integrator_.advance(state, rate_, width_)) {
            landed_ = Unlanded;
            return Unlanded;
        }
        landed_ = {double(state.rabbits), double(state.foxes)};
        return landed_;
    }

    std::int64_t internalSteps() const { return integrator_.steps(); }
    // Why the last step gave up, if it did.
    std::optional<RangeExit> gaveUp() const { return integrator_.failure(); }

private:
    static constexpr PhasePoint Unlanded = {std::numeric_limits<double>::quiet_NaN(),
                                            std::numeric_limits<double>::quiet_NaN()};

    DormandPrince<long double, RatesOf<M, long double>, LandOnDoubles> integrator_;
    double width_;
    PhasePoint landed_ = Unlanded;
    PairOf<long double> rate_{};
};
