#include "analysis/Equilibrium.h"

#include "simulation/Models.h"

#include <cmath>
#include <limits>

namespace {

// How far a start may lie from the equilibrium, relative to it, and still be taken for it:
// far above the rounding of the closed forms, far below one rabbit or fox of any start.
constexpr long double EquilibriumTolerance = 1e-12L;

bool inside(const Coefficients& k, long double rabbits, long double foxes) {
    const auto capacity = parameter(k, "K");
    return rabbits > 0 && foxes > 0 && std::isfinite(rabbits) && std::isfinite(foxes) &&
           (!capacity || rabbits < *capacity);
}

} // namespace

PhasePoint equilibrium(const Coefficients& k) {
    const std::array<long double, 2> rest = withModel(
        k.model, [&]<typename M>(std::type_identity<M>) { return M::equilibrium(k.values); });
    if (k.model != Model::LotkaVolterra && !inside(k, rest[0], rest[1]))
        return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    return {double(rest[0]), double(rest[1])};
}

bool isEquilibrium(const Coefficients& k, PhasePoint state) {
    const PhasePoint rest = equilibrium(k);
    const auto near = [](long double value, long double target) {
        return std::fabs(value - target) <= EquilibriumTolerance * target;
    };
    return near(state.rabbits, rest.rabbits) && near(state.foxes, rest.foxes);
}
