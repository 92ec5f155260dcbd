#pragma once

#include "analysis/RunFigures.h"
#include "simulation/ModelParameters.h"
#include "simulation/PopulationLog.h"

#include <optional>
#include <span>

// "Is my step small enough?" The same run once more with half the step, twice as many steps
// to the same time, and how far its end state lies from the run's own: each population
// divided by its equilibrium value, the distance between the two end states relative to the
// length of the run's own end state. A step small enough changes the end little when halved.
//
// Undefined for a run that left the range, or whose half-step run does, and where the
// equilibrium has no finite value to divide by.
RunFigure halfStepChange(const ModelParameters& parameters, PhasePoint start, int steps,
                         PhasePoint end);

// The half-step change of a run as every view of it shows it: undefined for a run that left
// the range, which has no end state to halve the step to.
RunFigure halfStepFigure(const ModelParameters& parameters, PhasePoint start, int steps,
                         PhasePoint end, std::optional<int> leftRangeAt);
// The same of a logged run, records 0 to its newest.
RunFigure halfStepFigure(const ModelParameters& parameters,
                         std::span<const PopulationRecord> records, std::optional<int> leftRangeAt);
