/*
 * Checks that each figure picks its own number out of a run's results, and that the figures' names
 * match the sweep table's header. The first test uses a run whose numbers all differ, so a mix-up
 * between two figures shows.
 */
#include "analysis/SweepFigure.h"
#include "export/SweepTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A run whose every figure differs from the others.
constexpr RunNumbers Distinct{{1, 2}, {3, 4}, {5, 6}, 7.0, 8.0, 9.0, std::nullopt};

struct FigureCase {
    SweepFigure figure;
    std::optional<double> expected;
};

TEST(SweepFigure, EachFigureIsItsOwnNumberOfTheRun) {
    const FigureCase cases[] = {
        {SweepFigure::EndRabbits, 1},     {SweepFigure::EndFoxes, 2},
        {SweepFigure::LeastRabbits, 3},   {SweepFigure::LeastFoxes, 4},
        {SweepFigure::MostRabbits, 5},    {SweepFigure::MostFoxes, 6},
        {SweepFigure::MeasuredPeriod, 7}, {SweepFigure::Drift, 8},
        {SweepFigure::HalfStepChange, 9},
    };
    for (const FigureCase& c : cases)
        EXPECT_EQ(figureOf(Distinct, c.figure), c.expected) << int(c.figure);
    // The last value is the step at which the run left the range. The three figures that can be
    // undefined must come back empty, not as zero.
    const RunNumbers undefined{{1, 2},       {3, 4},       {5, 6}, std::nullopt,
                               std::nullopt, std::nullopt, 148};
    for (const SweepFigure figure :
         {SweepFigure::MeasuredPeriod, SweepFigure::Drift, SweepFigure::HalfStepChange})
        EXPECT_EQ(figureOf(undefined, figure), std::nullopt) << int(figure);
}

// The figures are offered in the order of the sweep table's columns, by their titles there.
TEST(SweepFigure, NamesAreTheSweepTablesColumnsInOrder) {
    std::string columns;
    for (const SweepFigureName& entry : sweepFigureNames())
        columns += std::string(entry.name) + ",";
    // A plan without axes adds no columns of its own, so the header is just the figure names and
    // the final column.
    EXPECT_EQ(columns + "left range at step\r\n", sweepTableHeader(SweepPlan{}));
}

} // namespace
