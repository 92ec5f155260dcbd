#pragma once

#include "analysis/RunNumbers.h"

#include <optional>
#include <span>
#include <string_view>

// The one figure of each run that a sweep's picture shows.
enum class SweepFigure {
    EndRabbits,
    EndFoxes,
    LeastRabbits,
    MostRabbits,
    LeastFoxes,
    MostFoxes,
    MeasuredPeriod,
    Drift,
    HalfStepChange
};

struct SweepFigureName {
    SweepFigure figure;
    // The name of its column in the sweep's table.
    std::string_view name;
    // Whether it counts animals: the table writes a whole count in plain digits.
    bool countsAnimals;
};
// Every figure, in the order of the sweep table's columns: the one list of the figures.
std::span<const SweepFigureName> sweepFigureNames();

// The figure of the run, in the units RunNumbers keeps it in; nothing where the run leaves
// it undefined.
std::optional<double> figureOf(const RunNumbers& numbers, SweepFigure figure);
