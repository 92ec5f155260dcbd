#pragma once

#include "analysis/RunFigures.h"
#include "simulation/ModelParameters.h"
#include "simulation/PopulationRange.h"

#include <optional>
#include <span>

// Whether a run says its step is too large for the model, and what to try instead: a run
// that left the range, or explicit Euler's orbit drifting outward by more than
// DriftBoundPerPeriod over one true period.

// The drift over one period of the true orbit beyond which Euler's step is too large.
inline constexpr long double DriftBoundPerPeriod = 0.01L;

struct StepAdvice {
    // Where and why the run left the range, if it did.
    std::optional<int> leftRangeAt;
    std::optional<RangeExit> rangeExit;
    // Otherwise the drift over one true period, as a ratio, and that period.
    std::optional<long double> driftPerPeriod;
    long double truePeriod = 0;
    // A smaller step to try, if one may help; and whether the adaptive method may.
    std::optional<double> smallerStep;
    bool adaptive = false;
};

// The advice for a run of the parameters' model whose records are given, the true period
// through its start beside them; nothing when its step is fine. The drift is measured only
// once the run has covered a whole true period: within one, Euler's orbit grows faster in
// some stretches than in others.
std::optional<StepAdvice> stepAdvice(const ModelParameters& parameters,
                                     std::span<const PopulationRecord> records,
                                     std::optional<int> leftRangeAt,
                                     std::optional<RangeExit> rangeExit,
                                     const RunFigure& truePeriod);
