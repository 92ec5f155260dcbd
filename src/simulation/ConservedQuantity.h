#pragma once

#include "graph/PhasePlane.h"
#include "simulation/Population.h"

// What the true system keeps constant along an orbit. With a = RabbitGrowthCoef,
// b = PredationCoef, c = FoxGainCoef and d = FoxDeathCoef, the system without Euler's error
// conserves H(R, F) = c·R − d·ln R + b·F − a·ln F. Its orbits are the level curves of H
// around the equilibrium R* = d / c, F* = a / b, where neither population changes.

PhasePoint equilibrium(const Population& population);

// The size of the orbit through a state, E = H(R, F) − H(R*, F*): zero at the equilibrium,
// growing outward. Both populations must be above zero.
long double orbitSize(const Population& population, PhasePoint state);

// Whether record 0 of the log is the equilibrium, to within the rounding of the coefficients:
// such a start has no orbit to measure.
bool startsAtEquilibrium(const Population& population);
