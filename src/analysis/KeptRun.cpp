/*
 * Builds kept runs from a live population or from a fresh run, and works out their figures on
 * demand.
 */
#include "analysis/KeptRun.h"

#include "analysis/HalfStepCheck.h"
#include "analysis/TruePeriod.h"
#include "simulation/StateRun.h"

const KeptRunFigures& KeptRun::figures() const {
    // Filled once and never refreshed, so the parameters, records and leftRangeAt must be final
    // before the first call. The records must not be empty, as start() reads the first.
    if (!figures_) {
        const Coefficients& k = parameters.coefficients;
        figures_ =
            KeptRunFigures{runFigures(k, records), halfStepFigure(parameters, records, leftRangeAt),
                           truePeriod(k, start())};
    }
    return *figures_;
}

KeptRun keptRunOf(const Population& population) {
    KeptRun run;
    run.parameters = population.parameters();
    const std::span<const PopulationRecord> records = population.records();
    // records() gives only a view, so the states are copied for the kept run to own.
    run.records.assign(records.begin(), records.end());
    run.leftRangeAt = population.leftRangeAt();
    run.rangeExit = population.rangeExit();
    run.internalSteps = population.internalSteps();
    return run;
}

KeptRun keptRunNow(const ModelParameters& parameters, PhasePoint start, int steps) {
    RecordedRun recorded = recordRun(parameters, start, steps);
    KeptRun run;
    run.parameters = parameters;
    // Moving the records out leaves recorded.end intact for the lines below.
    run.records = std::move(recorded.records);
    run.leftRangeAt = recorded.end.leftRangeAt;
    run.rangeExit = recorded.end.rangeExit;
    run.internalSteps = recorded.end.internalSteps;
    return run;
}
