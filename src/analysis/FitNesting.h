#pragma once

#include "analysis/DataSeries.h"
#include "analysis/FirstGuess.h"

#include <optional>
#include <string_view>

// The models nest: Lotka–Volterra is crowded prey with no crowding (K → ∞), crowded prey is
// Rosenzweig–MacArthur with no handling time (h = 0), and Rosenzweig–MacArthur is
// Beddington–DeAngelis with no interference (i = 0). A fit of the larger model tries the
// smaller one's optimum as one of its starts, so that it never ends worse.

// The model nested in this one, and the parameter by which this one adds to it.
struct Nesting {
    Model nested;
    std::string_view added;
};
std::optional<Nesting> nestingOf(Model model);

// The model at the nested model's values: each parameter both share as the nested model has
// it, the added one at its nesting value. K cannot be infinite: it is taken so large that the
// crowding term R/K stays below NestingCrowding for the most rabbits the series counts, or
// the start values give, far below what the fit's integrator tells apart.
inline constexpr double NestingCrowding = 1e-12;
ModelValues nestingStart(Model model, const ModelValues& nested, const DataSeries& series);

// For the models Lotka–Volterra does not nest in (Holling III, Leslie–Gower), its optimum
// carried over as a start: along its orbits the rabbits average R* = d/c, so Holling III's
// response b·R²·F meets Lotka–Volterra's b·R·F there with b and c divided by R*; Leslie–Gower's
// foxes settle at R/q where Lotka–Volterra's equilibrium has them, q = R*/F* = (d/c)/(a/b),
// and grow by d per share of rabbits above R* near it as Lotka–Volterra's do, s = d. No
// crowding (K as in nestingStart) and no handling time.
bool startsFromLotkaVolterra(Model model);
ModelValues carriedStart(Model model, const ModelValues& lotkaVolterra, const DataSeries& series);

// Whether the fit moves a parameter by its logarithm, which keeps it above zero and takes
// every size of it alike, or by itself, bounded below by 0: h and i, whose nesting value 0
// no logarithm reaches.
bool fittedByLogarithm(std::string_view symbol);
