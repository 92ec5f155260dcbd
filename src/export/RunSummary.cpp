/*
 * Writes a run's summary as lines of text with fixed English keys. The figures and the equilibrium
 * are worked out first from the population's records and parameters; the lambda line then appends
 * each pair to one string, so the order of the calls is the order of the output.
 */
#include "export/RunSummary.h"

#include "analysis/ConservedQuantity.h"
#include "analysis/HalfStepCheck.h"
#include "analysis/RangeExitPhrase.h"
#include "analysis/RunFigures.h"
#include "analysis/TruePeriod.h"
#include "export/FigureText.h"
#include "platform/Numbers.h"
#include "simulation/Models.h"

#include <cmath>

std::string runSummary(const Population& population, bool namesModel) {
    const ModelParameters& parameters = population.parameters();
    const Coefficients& k = parameters.coefficients;
    const PopulationRecord& first = population.first();
    const PopulationRecord& newest = population.newest();
    // The true period belongs to the orbit through this first state, not the newest one.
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
    // Lotka–Volterra's equilibrium stands for its orbits; another model's wherever it has one.
    const bool restShown = k.model == Model::LotkaVolterra
                               ? hasClosedOrbits(k)
                               : std::isfinite(rest.rabbits) && std::isfinite(rest.foxes);
    // A missing equilibrium is printed as a dash, so both keys are there for every run.
    line("equilibrium rabbits", restShown ? roundedText(rest.rabbits) : "\u2014");
    line("equilibrium foxes", restShown ? roundedText(rest.foxes) : "\u2014");
    // A figure only Lotka–Volterra has says why it is missing from another model.
    const auto orbitFigure = [&k](const std::string& text) {
        // Another model's empty figure gets the reason in brackets after its dash; a figure that
        // has text, or any of Lotka–Volterra's, is printed without one.
        if (k.model == Model::LotkaVolterra || !text.empty())
            return textOrDash(text);
        return textOrDash(text) + " (" + whyNoClosedOrbits(k) + ")";
    };
    line("small-oscillation period", orbitFigure(periodText(smallOscillationPeriod(k))));
    line("measured period", textOrDash(periodText(figures.measuredPeriod)));
    line("drift", orbitFigure(driftText(figures.drift)));
    line("true period", orbitFigure(periodText(truePeriod(k, start))));
    line("half-step change", textOrDash(changeText(halfStep)));
    if (namesModel || k.model != Model::LotkaVolterra)
        line("model", std::string(entryOf(k.model).name));
    line("method", std::string(nameOf(parameters.method)));
    line("step", platform::shortestText(parameters.step));
    if (parameters.timeUnit != ProgramTimeUnit)
        line("time unit", parameters.timeUnit);
    // The temporary string lives until the call ends, so its c_str stays valid in line. The value
    // is dereferenced unchecked, since the symbol comes from the model's own entry.
    for (const ParameterEntry& entry : entryOf(k.model).parameters)
        line(std::string(entry.symbol).c_str(),
             platform::shortestText(*parameter(k, entry.symbol)));
    // These last lines appear only where the population has the value, so a reader should find
    // them by key, not by position.
    if (const auto internal = population.internalSteps())
        line("internal steps", platform::intToText(*internal));
    if (const auto left = population.leftRangeAt())
        line("left range at step", platform::intToText(*left));
    if (const auto why = population.rangeExit())
        line("left range because", rangeExitPhrase(*why).english());
    return summary;
}
