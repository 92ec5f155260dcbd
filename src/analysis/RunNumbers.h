#pragma once

#include "analysis/SweepPlan.h"

#include <optional>

// The figures of one run as plain numbers, worked out from its states as they pass, with no
// log: what a sweep keeps of each of its runs. Each equals the figure a logged run of the
// same values gives (RunFigures.h, HalfStepCheck.h), bit for bit; undefined where that one
// is.
struct RunNumbers {
    // The newest state: for a run that left the range, the last state within it.
    PhasePoint end;
    // The least and the greatest of each population over every state, the start included.
    PhasePoint least;
    PhasePoint most;
    // The time between the run's last two rabbit peaks, in time units.
    std::optional<double> measuredPeriod;
    // The drift and the half-step change as percentages: 100 times the ratios.
    std::optional<double> driftPercent;
    std::optional<double> halfStepChangePercent;
    // The step whose state left the range, as Population::leftRangeAt().
    std::optional<int> leftRangeAt;
};

// Runs up to `steps` steps from the point's start with its model, and its figures.
RunNumbers runNumbers(const SweepPoint& point, int steps);
