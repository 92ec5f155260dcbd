#pragma once

#include "analysis/Equilibrium.h"
#include "simulation/ModelParameters.h"

// What Lotka–Volterra keeps constant along an orbit, the one model that keeps anything. With
// a = rabbit growth, b = predation, c = fox gain and d = fox death, the system without a
// method's error conserves H(R, F) = c·R − d·ln R + b·F − a·ln F. Its orbits are the level
// curves of H around the equilibrium R* = d / c, F* = a / b, where neither population
// changes.

// Whether the system has closed orbits at all: Lotka–Volterra, every coefficient above zero,
// and an equilibrium of finite populations. Without, H is no measure of anything.
bool hasClosedOrbits(const Coefficients& k);

// Why a system has no closed orbits, for a figure that needs them.
const char* whyNoClosedOrbits(const Coefficients& k);

// The size of the orbit through a state, E = H(R, F) − H(R*, F*): zero at the equilibrium,
// growing outward. Both populations must be above zero.
long double orbitSize(const Coefficients& k, PhasePoint state);
