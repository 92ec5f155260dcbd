#pragma once

#include <array>

// One logged state of the population model. The graph plots the log; the model fills it.
struct PopulationRecord {
    double time = 0;
    double rabbits = 0;
    double foxes = 0;
};

// Steps in a full run; the log holds the start state and one record per step.
inline constexpr int MaxStepCount = 32000;

using PopulationLog = std::array<PopulationRecord, MaxStepCount + 1>;
