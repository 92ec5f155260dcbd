/*
 * Ties each figure a sweep can show to its column name, and reads that figure out of one run's
 * numbers. The name table and the switch in figureOf are linked only by the enumerator, so a new
 * figure needs an entry in both.
 */
#include "analysis/SweepFigure.h"

#include "analysis/Phrase.h"

namespace {

// The names are the table file's, in English; marked, they are said on screen in the language
// spoken.
constexpr SweepFigureName Names[] = {
    {SweepFigure::EndRabbits, QT_TRANSLATE_NOOP("SweepTable", "end rabbits"), true},
    {SweepFigure::EndFoxes, QT_TRANSLATE_NOOP("SweepTable", "end foxes"), true},
    {SweepFigure::LeastRabbits, QT_TRANSLATE_NOOP("SweepTable", "min rabbits"), true},
    {SweepFigure::MostRabbits, QT_TRANSLATE_NOOP("SweepTable", "max rabbits"), true},
    {SweepFigure::LeastFoxes, QT_TRANSLATE_NOOP("SweepTable", "min foxes"), true},
    {SweepFigure::MostFoxes, QT_TRANSLATE_NOOP("SweepTable", "max foxes"), true},
    {SweepFigure::MeasuredPeriod, QT_TRANSLATE_NOOP("SweepTable", "measured period"), false},
    {SweepFigure::Drift, QT_TRANSLATE_NOOP("SweepTable", "drift"), false},
    {SweepFigure::HalfStepChange, QT_TRANSLATE_NOOP("SweepTable", "half-step change"), false},
};

} // namespace

std::span<const SweepFigureName> sweepFigureNames() {
    // The span views a constant array of static storage, so it stays valid for the whole run of
    // the program.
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
    // Reached only by a value that is no enumerator, as each named figure returns above. With no
    // default label, a compiler can warn of an enumerator left without a case.
    return std::nullopt;
}
