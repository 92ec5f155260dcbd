#pragma once

#include "analysis/RunFigures.h"
#include "simulation/ModelParameters.h"
#include "simulation/Population.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The figures of a kept run.
struct KeptRunFigures {
    RunFigures run;
    RunFigure halfStepChange;
    RunFigure truePeriod;
};

// A run kept to be shown beside others and compared: its model, every state it logged,
// where it ended, and its figures. Keeping a run copies its records only: the figures, of
// which the half-step check takes a run of its own, are worked out once, when first asked
// for, so that the end of a run nobody compares costs nothing.
struct KeptRun {
    // Its number in the order runs were kept, from 1; it names the run in the legends, and
    // stays when other runs go.
    int number = 0;
    // Which of the pictures' looks of kept runs it is drawn in, from 0: one that no other run
    // kept takes, given by the archive that keeps it.
    int look = 0;
    // A name a teacher gives it, in UTF-8; empty for none. The lists, the legends and the
    // report show it beside its number.
    std::string name;
    ModelParameters parameters;
    std::vector<PopulationRecord> records;
    std::optional<int> leftRangeAt;
    // Why it left the range, if it did.
    std::optional<RangeExit> rangeExit;
    std::optional<std::int64_t> internalSteps;
    bool shown = true;

    PhasePoint start() const { return {records.front().rabbits, records.front().foxes}; }
    PhasePoint end() const { return {records.back().rabbits, records.back().foxes}; }
    const KeptRunFigures& figures() const;

private:
    mutable std::optional<KeptRunFigures> figures_;
};

// A copy of the run's records and its figures.
KeptRun keptRunOf(const Population& population);

// A run of the model from the start values, full unless fewer steps are asked for, made at
// once.
KeptRun keptRunNow(const ModelParameters& parameters, PhasePoint start, int steps = MaxStepCount);
