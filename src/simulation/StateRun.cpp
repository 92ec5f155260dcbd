#include "simulation/StateRun.h"

#include <algorithm>

namespace {

// Steps between two looks at the range while a fixed-step method records a run.
constexpr int RangeBlock = 256;

// A fixed-step method's states depend on nothing but the state before, so a block of them
// can be recorded before its range is looked at, and cut at the first that left it: the
// same records, with the check out of the stepping, where it kept the extended-precision
// registers too full. A method that counts internal steps takes them one at a time, since
// steps past the range would count.
template <typename Method>
StateRunEnd recordInBlocks(Method& method, PhasePoint start, int steps, long double width,
                           PopulationRecord* records) {
    StateRunEnd end{0, start, std::nullopt, std::nullopt, std::nullopt};
    PhasePoint state = start;
    while (end.steps < steps) {
        const int last = std::min(steps, end.steps + RangeBlock);
        for (int step = end.steps + 1; step <= last; ++step) {
            state = method.advance(state);
            records[step] = {double(step * width), state.rabbits, state.foxes};
        }
        for (int step = end.steps + 1; step <= last; ++step) {
            const PhasePoint logged{records[step].rabbits, records[step].foxes};
            if (!inRangeOf(method, logged)) {
                end.leftRangeAt = step;
                end.rangeExit = rangeExitOf(method, logged);
                return end;
            }
            end.steps = step;
            end.newest = logged;
        }
    }
    return end;
}

} // namespace

RecordedRun recordRun(const ModelParameters& parameters, PhasePoint start, int steps) {
    RecordedRun run;
    run.records.resize(std::size_t(steps) + 1);
    PopulationRecord* const records = run.records.data();
    records[0] = {0, start.rabbits, start.foxes};
    const long double width = parameters.step;
    run.end = withMethod(parameters, [&](auto& method) {
        if constexpr (requires { method.internalSteps(); })
            return runStatesOf(method, start, steps, [&](int step, PhasePoint state) {
                records[step] = {double(step * width), state.rabbits, state.foxes};
            });
        else
            return recordInBlocks(method, start, steps, width, records);
    });
    run.records.resize(std::size_t(run.end.steps) + 1);
    return run;
}
