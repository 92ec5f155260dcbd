#pragma once

#include "simulation/ModelParameters.h"

// What the true system keeps constant along an orbit. With a = rabbit growth, b = predation,
// c = fox gain and d = fox death, the system without a method's error conserves
// H(R, F) = c·R − d·ln R + b·F − a·ln F. Its orbits are the level curves of H around the
// equilibrium R* = d / c, F* = a / b, where neither population changes.

PhasePoint equilibrium(const Coefficients& k);

// Whether the system has closed orbits at all: every coefficient above zero, and an
// equilibrium of finite populations. Without, H is no measure of anything.
bool hasClosedOrbits(const Coefficients& k);

// The size of the orbit through a state, E = H(R, F) − H(R*, F*): zero at the equilibrium,
// growing outward. Both populations must be above zero.
long double orbitSize(const Coefficients& k, PhasePoint state);

// Whether a state is the equilibrium, to within the rounding of the coefficients: a run
// that starts there has no orbit to measure.
bool isEquilibrium(const Coefficients& k, PhasePoint state);
