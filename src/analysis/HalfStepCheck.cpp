/*
 * Measures how much a run's end moves when its step is halved, as a fraction of the end state's
 * own length. The overload for records reduces them to start, end and step count, the next turns
 * away runs that left the range, and halfStepChange makes the finer run.
 */
#include "analysis/HalfStepCheck.h"

#include "analysis/Phrase.h"

#include "analysis/ConservedQuantity.h"
#include "simulation/StateRun.h"

#include <cmath>

RunFigure halfStepChange(const ModelParameters& parameters, PhasePoint start, int steps,
                         PhasePoint end) {
    const PhasePoint rest = equilibrium(parameters.coefficients);
    // Both values become divisors below, so zero and negative ones are refused along with
    // infinities and NaN.
    if (!(std::isfinite(rest.rabbits) && std::isfinite(rest.foxes) && rest.rabbits > 0 &&
          rest.foxes > 0))
        return {std::nullopt, QT_TRANSLATE_NOOP("Phrase", "no equilibrium to measure against")};
    ModelParameters halved = parameters;
    halved.step = parameters.step / 2;
    // Doubling the count keeps the end time: 100 steps of 0.1 become 200 of 0.05.
    const StateRunEnd finer = runStates(halved, start, 2 * steps, [](int, PhasePoint) {});
    if (finer.leftRangeAt)
        return {std::nullopt, QT_TRANSLATE_NOOP("Phrase", "the half-step run left the range")};
    using L = long double;
    const L u = L(end.rabbits) / rest.rabbits;
    const L v = L(end.foxes) / rest.foxes;
    const L du = L(finer.newest.rabbits) / rest.rabbits - u;
    const L dv = L(finer.newest.foxes) / rest.foxes - v;
    const L length = std::hypot(u, v);
    // Written as a negation so that a NaN length is refused too. With u, v = 3, 4 and du, dv =
    // 0.03, 0.04 the result is 0.05 / 5 = 0.01.
    if (!(length > 0))
        return {std::nullopt, QT_TRANSLATE_NOOP("Phrase", "the run ended at zero")};
    return {std::hypot(du, dv) / length, {}};
}

RunFigure halfStepFigure(const ModelParameters& parameters, PhasePoint start, int steps,
                         PhasePoint end, std::optional<int> leftRangeAt) {
    if (leftRangeAt)
        return {std::nullopt, QT_TRANSLATE_NOOP("Phrase", "left the range")};
    return halfStepChange(parameters, start, steps, end);
}

RunFigure halfStepFigure(const ModelParameters& parameters,
                         std::span<const PopulationRecord> records,
                         std::optional<int> leftRangeAt) {
    const PopulationRecord& start = records.front();
    const PopulationRecord& end = records.back();
    // The first record is the start, before any step: 101 records are 100 steps.
    return halfStepFigure(parameters, {start.rabbits, start.foxes}, int(records.size()) - 1,
                          {end.rabbits, end.foxes}, leftRangeAt);
}
