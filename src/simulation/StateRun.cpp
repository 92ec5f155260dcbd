#include "simulation/StateRun.h"

RecordedRun recordRun(const ModelParameters& parameters, PhasePoint start, int steps) {
    RecordedRun run;
    run.records.reserve(std::size_t(steps) + 1);
    run.records.push_back({0, start.rabbits, start.foxes});
    const long double width = parameters.step;
    run.end = runStates(parameters, start, steps, [&](int step, PhasePoint state) {
        run.records.push_back({double(step * width), state.rabbits, state.foxes});
    });
    return run;
}
