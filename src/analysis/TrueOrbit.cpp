#include "analysis/TrueOrbit.h"

#include "analysis/ConservedQuantity.h"

#include <cmath>
#include <numbers>

namespace {

// Rays from the equilibrium, a quarter of a degree apart: the chords between their points
// stay well within a pixel of the curve.
constexpr int RayCount = 1440;
// Halvings of the bracket: the last ones are below the rounding of a long double.
constexpr int BisectionSteps = 64;

// The state at the logarithms of the populations relative to the equilibrium. Orbits that
// come near an axis reach populations like 10^-20 there; in logarithms they are still
// ordinary numbers, and every ray from the equilibrium runs on without end.
PhasePoint stateAt(PhasePoint rest, long double p, long double q) {
    return {double(rest.rabbits * std::exp(p)), double(rest.foxes * std::exp(q))};
}

// How far along the ray (dp, dq) from the equilibrium the orbit of the given size lies. E is
// convex in the logarithms and grows without bound along every ray, so doubling brackets
// the one crossing and halving finds it.
long double rayLength(const Coefficients& k, PhasePoint rest, long double dp, long double dq,
                      long double size) {
    const auto sizeAt = [&](long double t) { return orbitSize(k, stateAt(rest, t * dp, t * dq)); };
    long double low = 0;
    long double high = 1;
    while (sizeAt(high) < size) {
        low = high;
        high *= 2;
    }
    for (int i = 0; i < BisectionSteps; ++i) {
        const long double middle = (low + high) / 2;
        (sizeAt(middle) < size ? low : high) = middle;
    }
    return (low + high) / 2;
}

} // namespace

std::vector<PhasePoint> trueOrbit(const Coefficients& k, PhasePoint start) {
    if (k.model != Model::LotkaVolterra || !(start.rabbits > 0) || !(start.foxes > 0) ||
        isEquilibrium(k, start))
        return {};
    const PhasePoint rest = equilibrium(k);
    const long double size = orbitSize(k, start);
    std::vector<PhasePoint> orbit;
    orbit.reserve(RayCount);
    for (int ray = 0; ray < RayCount; ++ray) {
        const long double angle = 2 * std::numbers::pi_v<long double> * ray / RayCount;
        const long double dp = std::cos(angle);
        const long double dq = std::sin(angle);
        const long double t = rayLength(k, rest, dp, dq, size);
        orbit.push_back(stateAt(rest, t * dp, t * dq));
    }
    return orbit;
}
