// A model's time unit in words: a name typed is a known unit's key or the name as typed, and
// the sweep plot's titles count times and rates in it, the program's own units as they were.
#include "export/TimeUnitWords.h"
#include "export/SweepPlotPicture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TimeUnitWords, ANameTypedIsAKnownUnitOrItself) {
    const struct {
        const char* typed;
        const char* unit;
        const char* many;
        const char* one;
    } cases[] = {
        {"years", "years", "years", "year"},
        {" YEARS ", "years", "years", "year"},
        {"Time Units", "time units", "time units", "time unit"},
        {"", "time units", "time units", "time unit"},
        {"   ", "time units", "time units", "time unit"},
        {"generations", "generations", "generations", "generation"},
        {" fortnights", "fortnights", "fortnights", "fortnights"},
        {"Jahre", "Jahre", "Jahre", "Jahre"},
    };
    for (const auto& c : cases) {
        const std::string unit = timeUnitTyped(QString::fromLatin1(c.typed));
        EXPECT_EQ(unit, c.unit) << c.typed;
        EXPECT_EQ(spokenTimeUnit(unit).toStdString(), c.many) << c.typed;
        EXPECT_EQ(spokenSingleTimeUnit(unit).toStdString(), c.one) << c.typed;
    }
    // The pictures write Latin-1 letters only.
    EXPECT_EQ(drawnTimeUnit("\u5e74 \u2013 y"), "? - y");
}

// A step sweep of the lynx and hare model fitted in years, beside the same sweep of a
// coefficient and of the program's own model, whose titles stay as they always were.
TEST(SweepTitles, CountTimesAndRatesInTheModelsUnit) {
    const struct {
        const char* unit;
        SweepQuantity quantity;
        const char* axis;
        const char* period;
    } cases[] = {
        {"time units", SweepQuantity::Step, "Step (time units)", "Measured period (time units)"},
        {"time units", SweepQuantity::Predation, "b, predation (per rabbit, fox and time unit)",
         "Measured period (time units)"},
        {"years", SweepQuantity::Step, "Step (years)", "Measured period (years)"},
        {"years", SweepQuantity::RabbitGrowth, "a, rabbit growth (per year)",
         "Measured period (years)"},
        {"years", SweepQuantity::FoxGain, "c, fox gain (per rabbit, fox and year)",
         "Measured period (years)"},
        {"days", SweepQuantity::FoxDeath, "d, fox death (per day)", "Measured period (days)"},
        {"sols", SweepQuantity::Step, "Step (sols)", "Measured period (sols)"},
        {"years", SweepQuantity::Foxes, "Foxes at the start", "Measured period (years)"},
    };
    for (const auto& c : cases) {
        SweepPlan plan;
        plan.base.model.timeUnit = c.unit;
        plan.axes = {{c.quantity, 1, 2, 2, false}};
        const SweepPlot plot = sweepPlotOf(plan, {}, SweepFigure::MeasuredPeriod, {});
        ASSERT_EQ(plot.axes.size(), 1u);
        EXPECT_EQ(plot.axes[0].title, c.axis) << c.unit;
        EXPECT_EQ(plot.figureTitle, c.period) << c.unit;
    }
}

} // namespace
