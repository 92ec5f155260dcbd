#include "export/RunSummary.h"

#include "analysis/ConservedQuantity.h"
#include "analysis/RunFigures.h"
#include "export/FigureText.h"
#include "platform/Numbers.h"

std::string runSummary(const Population& population) {
    const Coefficients& k = population.parameters().coefficients;
    const RunFigures figures = runFigures(k, population.records());
    const PhasePoint rest = equilibrium(k);
    const PopulationRecord& newest = population.newest();
    std::string summary;
    const auto line = [&summary](const char* key, const std::string& value) {
        summary += std::string(key) + ": " + value + "\n";
    };
    line("steps", platform::intToText(population.stepCount()));
    line("time", roundedText(newest.time));
    line("rabbits", roundedText(newest.rabbits));
    line("foxes", roundedText(newest.foxes));
    line("equilibrium rabbits", roundedText(rest.rabbits));
    line("equilibrium foxes", roundedText(rest.foxes));
    line("small-oscillation period", roundedText(smallOscillationPeriod(k)));
    line("measured period", textOrDash(periodText(figures.measuredPeriod)));
    line("drift", textOrDash(driftText(figures.drift)));
    return summary;
}
