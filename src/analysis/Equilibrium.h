#pragma once

#include "simulation/ModelParameters.h"

// The model's interior equilibrium, where neither population changes, in the closed form
// each model has (Models.h): for Lotka–Volterra R* = d / c, F* = a / b as they come; for
// the others no number where they have none inside the quadrant (both populations above
// zero, the rabbits below their carrying capacity).
PhasePoint equilibrium(const Coefficients& k);

// Whether a state is the equilibrium, to within the rounding of the parameters: a run that
// starts there has no orbit to measure.
bool isEquilibrium(const Coefficients& k, PhasePoint state);
