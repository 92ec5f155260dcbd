#pragma once

#include <array>

// One logged state of the population model: the time and both populations.
struct PopulationRecord {
    double time = 0;
    double rabbits = 0;
    double foxes = 0;
};

// Steps in a full run; the log holds the start state and one record per step.
inline constexpr int MaxStepCount = 32000;

using PopulationLog = std::array<PopulationRecord, MaxStepCount + 1>;

// A state of both populations without its time: a point of the phase plane.
struct PhasePoint {
    double rabbits = 0;
    double foxes = 0;

    bool operator==(const PhasePoint&) const = default;
};
