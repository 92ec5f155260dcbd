#pragma once

#include "analysis/RunFigures.h"
#include "simulation/ModelParameters.h"

// The period of the true system's closed orbit through a start state: the time the system
// takes to come back to it, integrated by the adaptive method to its first return, to a
// relative 1e-9. It grows with the orbit's size from the small-oscillation period near the
// equilibrium, so a measured period beside it shows what the method adds.
//
// Undefined where the start has no orbit: a population at or below zero, or the
// equilibrium.
RunFigure truePeriod(const Coefficients& k, PhasePoint start);
