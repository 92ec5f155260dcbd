#pragma once

#include "analysis/RunFigures.h"
#include "simulation/ModelParameters.h"
#include "simulation/Population.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// A run kept to be shown beside others and compared: its model, every state it logged,
// where it ended, and its figures, worked out once when it is kept.
struct KeptRun {
    // Its number in the order runs were kept, from 1; it picks the run's colour and names it
    // in the legends, and stays when other runs go.
    int number = 0;
    ModelParameters parameters;
    std::vector<PopulationRecord> records;
    std::optional<int> leftRangeAt;
    std::optional<std::int64_t> internalSteps;
    RunFigures figures;
    RunFigure halfStepChange;
    RunFigure truePeriod;
    bool shown = true;

    PhasePoint start() const { return {records.front().rabbits, records.front().foxes}; }
    PhasePoint end() const { return {records.back().rabbits, records.back().foxes}; }
};

// A copy of the run's records and its figures.
KeptRun keptRunOf(const Population& population);
