#include "simulation/StateRun.h"

RecordedRun recordRun(const ModelParameters& parameters, PhasePoint start, int steps) {
    RecordedRun run;
    run.records.resize(std::size_t(steps) + 1);
    PopulationRecord* const records = run.records.data();
    records[0] = {0, start.rabbits, start.foxes};
    const long double width = parameters.step;
    run.end = runStates(parameters, start, steps, [&](int step, PhasePoint state) {
        records[step] = {double(step * width), state.rabbits, state.foxes};
    });
    run.records.resize(std::size_t(run.end.steps) + 1);
    return run;
}
