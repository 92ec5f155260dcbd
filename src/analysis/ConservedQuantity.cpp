#include "analysis/ConservedQuantity.h"

#include <cmath>

namespace {

// How far a start may lie from the equilibrium, relative to it, and still be taken for it:
// far above the rounding of d / c and a / b, far below one rabbit or fox of any start.
constexpr long double EquilibriumTolerance = 1e-12L;

// e^p − 1 − p, the share of one population in E, for p = ln(population / equilibrium): exact
// near the equilibrium, where the two terms nearly cancel, and for populations many orders
// of magnitude away from it.
long double offEquilibrium(long double p) {
    return std::expm1(p) - p;
}

} // namespace

PhasePoint equilibrium(const Coefficients& k) {
    using L = long double;
    return {double(L(k.foxDeath) / k.foxGain), double(L(k.rabbitGrowth) / k.predation)};
}

bool hasClosedOrbits(const Coefficients& k) {
    const PhasePoint rest = equilibrium(k);
    return k.rabbitGrowth > 0 && k.predation > 0 && k.foxGain > 0 && k.foxDeath > 0 &&
           std::isfinite(rest.rabbits) && std::isfinite(rest.foxes) && rest.rabbits > 0 &&
           rest.foxes > 0;
}

long double orbitSize(const Coefficients& k, PhasePoint state) {
    using L = long double;
    // With c·R* = d and b·F* = a, H(R, F) − H(R*, F*) = d·(u − 1 − ln u) + a·(v − 1 − ln v)
    // for u = R / R*, v = F / F*.
    const L rabbitsAtRest = L(k.foxDeath) / k.foxGain;
    const L foxesAtRest = L(k.rabbitGrowth) / k.predation;
    return k.foxDeath * offEquilibrium(std::log(state.rabbits / rabbitsAtRest)) +
           k.rabbitGrowth * offEquilibrium(std::log(state.foxes / foxesAtRest));
}

bool isEquilibrium(const Coefficients& k, PhasePoint state) {
    const PhasePoint rest = equilibrium(k);
    const auto near = [](long double value, long double target) {
        return std::fabs(value - target) <= EquilibriumTolerance * target;
    };
    return near(state.rabbits, rest.rabbits) && near(state.foxes, rest.foxes);
}
