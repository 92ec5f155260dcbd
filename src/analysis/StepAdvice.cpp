#include "analysis/StepAdvice.h"

#include "analysis/RoundStep.h"

#include <algorithm>
#include <cmath>

namespace {

// A tenth of the step, as a user would type it; nothing below the smallest step.
std::optional<double> tenthOf(double step) {
    if (step <= SmallestStep)
        return std::nullopt;
    return std::max(SmallestStep, roundStepDown(step / 10));
}

// Euler's drift grows with the step in proportion: the step that brings it within the bound,
// a fifth below for the orbit's growth not being quite proportional, as a user would type it.
std::optional<double> stepWithinBound(double step, long double driftPerPeriod) {
    if (step <= SmallestStep)
        return std::nullopt;
    const double within = double(step * (DriftBoundPerPeriod / driftPerPeriod) * 0.8L);
    return std::max(SmallestStep, roundStepDown(within));
}

// The drift over one period from the drift over the run, as the orbit grows by the same
// share in each period.
long double perPeriod(long double drift, long double runTime, long double period) {
    return std::pow(1 + drift, period / runTime) - 1;
}

} // namespace

std::optional<StepAdvice> stepAdvice(const ModelParameters& parameters,
                                     std::span<const PopulationRecord> records,
                                     std::optional<int> leftRangeAt,
                                     std::optional<RangeExit> rangeExit,
                                     const RunFigure& truePeriod) {
    const bool adaptive = parameters.method == Method::Rk45;
    if (leftRangeAt) {
        StepAdvice advice{leftRangeAt, rangeExit, {}, 0, {}, !adaptive};
        // The adaptive method gives up fewer steps that have less time to cover; one whose
        // solution leaves every range is past helping.
        if (!adaptive || rangeExit == RangeExit::TooManyInternalSteps)
            advice.smallerStep = tenthOf(parameters.step);
        return advice;
    }
    if (parameters.method != Method::Euler || !truePeriod.value || records.empty())
        return std::nullopt;
    const long double runTime = records.back().time;
    if (runTime < *truePeriod.value)
        return std::nullopt;
    const RunFigure drift = runFigures(parameters.coefficients, records).drift;
    if (!drift.value || !(*drift.value > -1))
        return std::nullopt;
    const long double driftPerPeriod = perPeriod(*drift.value, runTime, *truePeriod.value);
    if (!(std::fabs(driftPerPeriod) > DriftBoundPerPeriod))
        return std::nullopt;
    return StepAdvice{{},
                      {},
                      driftPerPeriod,
                      *truePeriod.value,
                      stepWithinBound(parameters.step, std::fabs(driftPerPeriod)),
                      true};
}
