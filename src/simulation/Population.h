#pragma once

#include "simulation/IntegrationMethod.h"
#include "simulation/ModelParameters.h"
#include "simulation/PopulationLog.h"
#include "simulation/PopulationRange.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class RunObserver;

// A run of the model: its parameters, and every state from its start at time 0 to the
// newest, in the log. Advancing it integrates one step and logs it; whoever shows the run
// observes it.
class Population {
public:
    Population();
    Population(const Population&) = delete;
    Population& operator=(const Population&) = delete;

    // Begins the run anew at time 0 from the start values, with the given parameters, to end
    // after the planned steps (a full log unless fewer are asked for).
    void start(const ModelParameters& parameters, PhasePoint startValues,
               int plannedSteps = MaxStepCount);
    // Computes and logs the next state. Returns false, having logged nothing, at the run's
    // end: its planned steps taken, or a next state out of range.
    bool advance();
    // Up to `steps` steps, fewer where the run ends first; returns how many were taken.
    int advanceBy(int steps);
    // Whether every planned step is taken.
    bool full() const { return stepCount_ >= plannedSteps_; }
    int plannedSteps() const { return plannedSteps_; }
    // The step whose state left the range a population may take (PopulationRange.h), which
    // the log does not hold: it ends at the step before. Nothing while the run stays in
    // range.
    std::optional<int> leftRangeAt() const { return leftRangeAt_; }
    // Why it left; nothing while it stays in range.
    std::optional<RangeExit> rangeExit() const { return rangeExit_; }
    bool ended() const { return full() || leftRangeAt_; }
    // The internal steps the method took in this run, for a method that takes any.
    std::optional<std::int64_t> internalSteps() const;

    const ModelParameters& parameters() const { return parameters_; }
    const PopulationLog& log() const { return *log_; }
    // The index of the newest record.
    int stepCount() const { return stepCount_; }
    const PopulationRecord& newest() const { return (*log_)[std::size_t(stepCount_)]; }
    const PopulationRecord& first() const { return (*log_)[0]; }
    // Records 0 to the newest.
    std::span<const PopulationRecord> records() const {
        return {log_->data(), std::size_t(stepCount_) + 1};
    }

    void addObserver(RunObserver& observer);
    void removeObserver(RunObserver& observer);

private:
    template <typename Method> bool stepWith(Method& method);
    void tellEnded();

    // The log's storage comes zero-filled from the system, so the pages a run has not yet
    // reached take no memory: the whole log is three quarters of a megabyte.
    struct FreeLog {
        void operator()(PopulationLog* log) const noexcept;
    };
    std::unique_ptr<PopulationLog, FreeLog> log_;
    int stepCount_ = 0;
    int plannedSteps_ = MaxStepCount;
    std::optional<int> leftRangeAt_;
    std::optional<RangeExit> rangeExit_;
    ModelParameters parameters_;
    AnyMethod method_;
    std::vector<RunObserver*> observers_;
};

// Advances the run by up to `steps` steps, fewer where it ends first.
void advance(Population& population, int steps);
