#include "simulation/ConservedQuantity.h"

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

PhasePoint equilibrium(const Population& population) {
    using L = long double;
    return {double(L(population.FoxDeathCoef) / population.FoxGainCoef),
            double(L(population.RabbitGrowthCoef) / population.PredationCoef)};
}

long double orbitSize(const Population& population, PhasePoint state) {
    using L = long double;
    // With c·R* = d and b·F* = a, H(R, F) − H(R*, F*) = d·(u − 1 − ln u) + a·(v − 1 − ln v)
    // for u = R / R*, v = F / F*.
    const L rabbitsAtRest = L(population.FoxDeathCoef) / population.FoxGainCoef;
    const L foxesAtRest = L(population.RabbitGrowthCoef) / population.PredationCoef;
    return population.FoxDeathCoef * offEquilibrium(std::log(state.rabbits / rabbitsAtRest)) +
           population.RabbitGrowthCoef * offEquilibrium(std::log(state.foxes / foxesAtRest));
}

bool startsAtEquilibrium(const Population& population) {
    const PhasePoint rest = equilibrium(population);
    const PopulationRecord& start = population.PopulationLog[0];
    const auto near = [](long double value, long double target) {
        return std::fabs(value - target) <= EquilibriumTolerance * target;
    };
    return near(start.rabbits, rest.rabbits) && near(start.foxes, rest.foxes);
}
