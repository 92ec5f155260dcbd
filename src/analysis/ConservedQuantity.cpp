#include "analysis/ConservedQuantity.h"

#include "analysis/Phrase.h"

#include <cmath>

namespace {

// e^p − 1 − p, the share of one population in E, for p = ln(population / equilibrium): exact
// near the equilibrium, where the two terms nearly cancel, and for populations many orders
// of magnitude away from it.
long double offEquilibrium(long double p) {
    return std::expm1(p) - p;
}

// a, b, c and d as Lotka–Volterra's table places them.
struct LotkaVolterraValues {
    double a, b, c, d;
};
LotkaVolterraValues lotkaVolterra(const Coefficients& k) {
    return {k.values[0], k.values[1], k.values[2], k.values[3]};
}

} // namespace

bool hasClosedOrbits(const Coefficients& k) {
    if (k.model != Model::LotkaVolterra)
        return false;
    const PhasePoint rest = equilibrium(k);
    const auto& [a, b, c, d] = lotkaVolterra(k);
    return a > 0 && b > 0 && c > 0 && d > 0 && std::isfinite(rest.rabbits) &&
           std::isfinite(rest.foxes) && rest.rabbits > 0 && rest.foxes > 0;
}

const char* whyNoClosedOrbits(const Coefficients& k) {
    if (k.model != Model::LotkaVolterra)
        return QT_TRANSLATE_NOOP("Phrase", "no closed orbits in this model");
    return QT_TRANSLATE_NOOP("Phrase", "no closed orbits");
}

long double orbitSize(const Coefficients& k, PhasePoint state) {
    using L = long double;
    // With c·R* = d and b·F* = a, H(R, F) − H(R*, F*) = d·(u − 1 − ln u) + a·(v − 1 − ln v)
    // for u = R / R*, v = F / F*.
    const auto& [a, b, c, d] = lotkaVolterra(k);
    const L rabbitsAtRest = L(d) / c;
    const L foxesAtRest = L(a) / b;
    return d * offEquilibrium(std::log(state.rabbits / rabbitsAtRest)) +
           a * offEquilibrium(std::log(state.foxes / foxesAtRest));
}
