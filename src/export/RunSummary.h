#pragma once

#include "simulation/Population.h"

#include <string>

// The run's summary that the command line prints: one "key: value" line each for steps,
// time, rabbits, foxes, the equilibrium, both periods and the drift, the populations rounded
// as the read-outs show them; for a run that left the range, the step at which it did and
// why, its figures those of the last state in range; the model's time unit where one is
// named, in which its time and periods count.
// The model is named, with a "model" line, where asked or where it is not Lotka–Volterra.
std::string runSummary(const Population& population, bool namesModel = false);
