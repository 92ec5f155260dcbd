#pragma once

#include "simulation/ModelParameters.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// A sweep: many runs of one model whose values differ along a grid. Each axis varies one
// quantity over evenly spaced values; the grid holds every combination, the first axis
// varying slowest, and every value no axis varies comes from one base run.

// What an axis may vary: a start value, a parameter of the model, the step width or the
// tolerance. A parameter's quantity is named by its symbol, the same in every model that has
// it.
enum class SweepQuantity {
    Rabbits,
    Foxes,
    RabbitGrowth,
    Predation,
    FoxGain,
    FoxDeath,
    Step,
    Tolerance,
    Capacity,
    Handling,
    Interference,
    FoxGrowth,
    Need,
};

struct SweepQuantityName {
    SweepQuantity quantity;
    std::string_view name;
};
// Every quantity with the name the command line and the table use, in the order offered:
// rabbits, foxes, a, b, c, d, K, h, i, s, q, step, tolerance.
std::span<const SweepQuantityName> sweepQuantityNames();
// Whether a run of the model has the quantity: every one but a parameter the model lacks.
bool sweepsIn(SweepQuantity quantity, Model model);
std::string_view nameOf(SweepQuantity quantity);
std::optional<SweepQuantity> sweepQuantityNamed(std::string_view name);
// Whether the quantity counts animals: a start value.
bool countsAnimals(SweepQuantity quantity);

// The largest start value a sweep takes: any population a run may reach, fractions
// included, as a grid of start values rarely falls on whole animals.
inline constexpr double LargestSweptStart = 1e300;

// Whether a run may take the value for the quantity: a start value from 0 to
// LargestSweptStart, a parameter as the models' tables allow, a step width or tolerance as
// ModelParameters.h allows.
bool acceptsValue(SweepQuantity quantity, double value);

// Everything one run is made from.
struct SweepPoint {
    ModelParameters model;
    PhasePoint start;

    bool operator==(const SweepPoint&) const = default;
};

double valueOf(SweepQuantity quantity, const SweepPoint& point);
void setValue(SweepQuantity quantity, SweepPoint& point, double value);

// COUNT values from `from` to `to`, both included, evenly spaced: by equal differences, or
// logarithmically by equal ratios (both ends then above zero). `from` may be the larger
// end. One value alone is `from`. The ends are exactly as given, and every value between
// lies between them. The count is at least 1.
struct SweepAxis {
    SweepQuantity quantity = SweepQuantity::Rabbits;
    double from = 0;
    double to = 0;
    int count = 1;
    bool logarithmic = false;

    double valueAt(int index) const;
};

// The most runs one sweep may make.
inline constexpr std::int64_t MostSweepRuns = 10'000'000;

struct SweepPlan {
    // The first varies slowest.
    std::vector<SweepAxis> axes;
    SweepPoint base{defaultParameters(), DefaultStart};
    int steps = MaxStepCount;

    // The runs in the grid: the product of the axes' counts, 1 without axes.
    std::int64_t runCount() const;
    // The run at a grid index from 0 to runCount() − 1.
    SweepPoint pointAt(std::int64_t index) const;
};
