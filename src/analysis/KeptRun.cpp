#include "analysis/KeptRun.h"

#include "analysis/HalfStepCheck.h"
#include "analysis/TruePeriod.h"

KeptRun keptRunOf(const Population& population) {
    KeptRun run;
    run.parameters = population.parameters();
    const std::span<const PopulationRecord> records = population.records();
    run.records.assign(records.begin(), records.end());
    run.leftRangeAt = population.leftRangeAt();
    run.internalSteps = population.internalSteps();
    const Coefficients& k = run.parameters.coefficients;
    run.figures = runFigures(k, run.records);
    run.halfStepChange = run.leftRangeAt ? RunFigure{std::nullopt, "left the range"}
                                         : halfStepChange(run.parameters, run.start(),
                                                          population.stepCount(), run.end());
    run.truePeriod = truePeriod(k, run.start());
    return run;
}
