#include "export/RunSummary.h"

#include "analysis/ConservedQuantity.h"
#include "analysis/HalfStepCheck.h"
#include "analysis/RangeExitPhrase.h"
#include "analysis/RunFigures.h"
#include "analysis/TruePeriod.h"
#include "export/FigureText.h"
#include "platform/Numbers.h"

std::string runSummary(const Population& population) {
    const ModelParameters& parameters = population.parameters();
    const Coefficients& k = parameters.coefficients;
    const PopulationRecord& first = population.first();
    const PopulationRecord& newest = population.newest();
    const PhasePoint start{first.rabbits, first.foxes};
    const RunFigures figures = runFigures(k, population.records());
    const RunFigure halfStep =
        halfStepFigure(parameters, population.records(), population.leftRangeAt());
    const PhasePoint rest = equilibrium(k);
    std::string summary;
    const auto line = [&summary](const char* key, const std::string& value) {
        summary += std::string(key) + ": " + value + "\n";
    };
    line("steps", platform::intToText(population.stepCount()));
    line("time", timeText(newest.time));
    line("rabbits", roundedText(newest.rabbits));
    line("foxes", roundedText(newest.foxes));
    line("equilibrium rabbits", hasClosedOrbits(k) ? roundedText(rest.rabbits) : "\u2014");
    line("equilibrium foxes", hasClosedOrbits(k) ? roundedText(rest.foxes) : "\u2014");
    line("small-oscillation period", textOrDash(periodText(smallOscillationPeriod(k))));
    line("measured period", textOrDash(periodText(figures.measuredPeriod)));
    line("drift", textOrDash(driftText(figures.drift)));
    line("true period", textOrDash(periodText(truePeriod(k, start))));
    line("half-step change", textOrDash(changeText(halfStep)));
    line("method", std::string(nameOf(parameters.method)));
    line("step", platform::shortestText(parameters.step));
    if (parameters.timeUnit != ProgramTimeUnit)
        line("time unit", parameters.timeUnit);
    for (const CoefficientEntry& entry : CoefficientTable)
        line(entry.name, platform::shortestText(coefficient(k, entry.coefficient)));
    if (const auto internal = population.internalSteps())
        line("internal steps", platform::intToText(*internal));
    if (const auto left = population.leftRangeAt())
        line("left range at step", platform::intToText(*left));
    if (const auto why = population.rangeExit())
        line("left range because", rangeExitPhrase(*why).english());
    return summary;
}
