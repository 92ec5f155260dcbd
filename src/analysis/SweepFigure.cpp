#include "analysis/SweepFigure.h"

namespace {

constexpr SweepFigureName Names[] = {
    {SweepFigure::EndRabbits, "end rabbits"},
    {SweepFigure::EndFoxes, "end foxes"},
    {SweepFigure::LeastRabbits, "min rabbits"},
    {SweepFigure::MostRabbits, "max rabbits"},
    {SweepFigure::LeastFoxes, "min foxes"},
    {SweepFigure::MostFoxes, "max foxes"},
    {SweepFigure::MeasuredPeriod, "measured period"},
    {SweepFigure::Drift, "drift"},
    {SweepFigure::HalfStepChange, "half-step change"},
};

} // namespace

std::span<const SweepFigureName> sweepFigureNames() {
    return Names;
}

std::optional<double> figureOf(const RunNumbers& numbers, SweepFigure figure) {
    switch (figure) {
    case SweepFigure::EndRabbits:
        return numbers.end.rabbits;
    case SweepFigure::EndFoxes:
        return numbers.end.foxes;
    case SweepFigure::LeastRabbits:
        return numbers.least.rabbits;
    case SweepFigure::MostRabbits:
        return numbers.most.rabbits;
    case SweepFigure::LeastFoxes:
        return numbers.least.foxes;
    case SweepFigure::MostFoxes:
        return numbers.most.foxes;
    case SweepFigure::MeasuredPeriod:
        return numbers.measuredPeriod;
    case SweepFigure::Drift:
        return numbers.driftPercent;
    case SweepFigure::HalfStepChange:
        return numbers.halfStepChangePercent;
    }
    return std::nullopt;
}
