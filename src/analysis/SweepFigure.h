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
    std::string_view name;
};
// Every figure with the name the sweep's table gives its column, in the table's order.
std::span<const SweepFigureName> sweepFigureNames();

// The figure of the run, in the units RunNumbers keeps it in; nothing where the run leaves
// it undefined.
std::optional<double> figureOf(const RunNumbers& numbers, SweepFigure figure);
