#pragma once

#include "simulation/ModelParameters.h"

#include <vector>

// The closed orbit the true system follows from a start state: the level curve
// H = H(R₀, F₀), as points around the equilibrium in order. In the logarithms of the
// populations relative to the equilibrium, E = H − H(R*, F*) is convex, so each ray from
// the equilibrium meets the curve exactly once; the points are those meetings, on rays
// evenly spread in angle. Empty where the start has no orbit: a population at or below
// zero, or the start at the equilibrium.
std::vector<PhasePoint> trueOrbit(const Coefficients& k, PhasePoint start);
