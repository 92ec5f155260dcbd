// The time plot's time axis as the pictures lay it out for a run, and data shown over a run
// at a size to read in both pictures.
#include "export/TimePlotPicture.h"
#include "analysis/BuiltInSeries.h"
#include "analysis/TrueOrbit.h"
#include "export/ObservedSeries.h"
#include "export/PhasePlanePicture.h"
#include "graph/PhasePlaneLayout.h"
#include "graph/TimePlotLayout.h"
#include "support/ScaleTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int Width = 640;

// Lynx and hare as a fit finds them: counts in the tens, a cycle of about ten years, its
// time in the data's years.
ModelParameters lynxAndHare(double step) {
    ModelParameters parameters = defaultParameters();
    parameters.coefficients = {Model::LotkaVolterra, {0.54, 0.0272, 0.0237, 0.796}};
    parameters.method = Method::Rk45;
    parameters.step = step;
    parameters.timeUnit = "years";
    return parameters;
}
constexpr PhasePoint LynxAndHareStart{34.6, 5.84};

std::shared_ptr<const ObservedData> lynxAndHareData() {
    return observedSeries(builtInSeriesKeyed("lynx-hare")->series());
}

struct SpanCase {
    const char* name;
    ModelParameters parameters;
    PhasePoint start;
    int steps;
    int plannedSteps;
    bool withData;
    // Where the run left the range, if it does.
    std::optional<int> leftRangeAt;
    AxisRange expected;
};

// The time axes worked out by hand: from 0 to the smallest round tick at or after the end,
// in at most six intervals of 1, 2 or 5 times a power of ten. The program's model takes
// steps of 5 time units.
const SpanCase SpanCases[] = {
    // 32000 steps of 5 end at 160000: four intervals of 50000.
    {"TheWindowsRunKeepsTheWholeLogsSpanWhileItGrows",
     defaultParameters(),
     DefaultStart,
     500,
     MaxStepCount,
     false,
     std::nullopt,
     {0, 200000, 50000}},
    {"ARunAskedForFewerStepsSpansThose",
     defaultParameters(),
     DefaultStart,
     500,
     500,
     false,
     std::nullopt,
     {0, 2500, 500}},
    {"ARunAskedForNoStepsSpansOne",
     defaultParameters(),
     DefaultStart,
     0,
     0,
     false,
     std::nullopt,
     {0, 5, 1}},
    // Far from its equilibrium in steps of 50, this model leaves the range at step 2, its
    // rabbits below zero: the log ends at step 1, time 50.
    {"ARunThatLeftTheRangeSpansItsLog",
     [] {
         ModelParameters parameters = defaultParameters();
         parameters.coefficients = {Model::LotkaVolterra, {0.01, 1e-4, 1e-4, 0.01}};
         parameters.step = 50;
         return parameters;
     }(),
     DefaultStart,
     MaxStepCount,
     MaxStepCount,
     false,
     2,
     {0, 50, 10}},
    // The data cover 1900 to 1920, years 0 to 20 of the model: so does a run of 200 steps of
    // 0.1, whatever the steps planned.
    {"DataAndARunOfTheirLengthSpanTheData",
     lynxAndHare(0.1),
     LynxAndHareStart,
     200,
     MaxStepCount,
     true,
     std::nullopt,
     {0, 20, 5}},
    {"ARunBeyondTheDataSpansItsOwnEnd",
     lynxAndHare(0.1),
     LynxAndHareStart,
     500,
     MaxStepCount,
     true,
     std::nullopt,
     {0, 50, 10}},
    // The program's run counts its time in its own units, not years: it has no place on the
    // data's time axis, which keeps the data's 20 years however far the run goes.
    {"ARunInAnotherTimeUnitLeavesTheDataTheirSpan",
     defaultParameters(),
     DefaultStart,
     500,
     MaxStepCount,
     true,
     std::nullopt,
     {0, 20, 5}},
    {"DataBeyondAShortRunSpanTheirOwn",
     lynxAndHare(0.1),
     LynxAndHareStart,
     50,
     50,
     true,
     std::nullopt,
     {0, 20, 5}},
};

void PrintTo(const SpanCase& c, std::ostream* out) {
    *out << c.name;
}

class TimePlotSpan : public ::testing::TestWithParam<SpanCase> {};

TEST_P(TimePlotSpan, CoversTheRunAndTheData) {
    const SpanCase& c = GetParam();
    Population model;
    model.start(c.parameters, c.start);
    advance(model, c.steps);
    ASSERT_EQ(model.leftRangeAt(), c.leftRangeAt);
    const ShownRun run{model.parameters(), model.records(), model.leftRangeAt(), {}, {}};
    const TimePlot plot =
        timePlotOf(run, {}, {}, c.withData ? lynxAndHareData() : nullptr, c.plannedSteps);
    EXPECT_EQ(timePlotLayout(plot, Width, DefaultTimePlotSize.height()).time, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Runs, TimePlotSpan, ::testing::ValuesIn(SpanCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With data shown, only runs whose time counts in the data's unit are drawn against the
// data's times, the live one with its true orbit; the legend names the units of those left
// out, and without data every run is drawn.
TEST(DataOverARun, RunsInAnotherTimeUnitAreLeftOutAndSaidSo) {
    const auto runOf = [](const char* unit) {
        ModelParameters parameters = lynxAndHare(0.1);
        parameters.timeUnit = unit;
        return parameters;
    };
    const struct {
        const char* name;
        const char* liveUnit;
        std::vector<const char*> keptUnits;
        bool withData;
        bool liveDrawn;
        std::vector<int> keptDrawn;
        const char* leftOut;
    } cases[] = {
        {"all in years", "years", {"years"}, true, true, {1}, ""},
        {"the program's run",
         "time units",
         {"years"},
         true,
         false,
         {1},
         "Runs in time units are not drawn on the data's years"},
        {"a kept run in weeks",
         "years",
         {"weeks", "years"},
         true,
         true,
         {2},
         "Runs in weeks are not drawn on the data's years"},
        {"two other units",
         "time units",
         {"weeks", "years"},
         true,
         false,
         {2},
         "Runs in other units than the data's years are not drawn"},
        {"no data", "time units", {"weeks", "years"}, false, true, {1, 2}, ""},
    };
    const std::vector<PhasePoint> orbit =
        trueOrbit(lynxAndHare(0.1).coefficients, LynxAndHareStart);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Population live;
        live.start(runOf(c.liveUnit), LynxAndHareStart);
        advance(live, 10);
        std::vector<Population> kept(c.keptUnits.size());
        std::vector<ComparedRun> compared;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            kept[i].start(runOf(c.keptUnits[i]), LynxAndHareStart);
            advance(kept[i], 10);
            compared.push_back({kept[i].records(), 0, int(i) + 1, false, c.keptUnits[i]});
        }
        const ShownRun run{live.parameters(), live.records(), std::nullopt, {}, {}};
        const TimePlot plot =
            timePlotOf(run, orbit, compared, c.withData ? lynxAndHareData() : nullptr);
        EXPECT_EQ(plot.run.size(), c.liveDrawn ? live.records().size() : 0u);
        EXPECT_EQ(plot.trueOrbit.size(), c.liveDrawn ? orbit.size() : 0u);
        std::vector<int> drawn;
        for (const ComparedRun& k : plot.keptRuns)
            drawn.push_back(k.number);
        EXPECT_EQ(drawn, c.keptDrawn);
        EXPECT_EQ(plot.leftOut, c.leftOut);
        const std::vector<LegendEntry> legend = timePlotLegend(plot);
        EXPECT_EQ(std::count_if(
                      legend.begin(), legend.end(),
                      [](const LegendEntry& e) { return e.sample == LegendEntry::Sample::Note; }),
                  *c.leftOut ? 1 : 0);
        EXPECT_EQ(std::count_if(legend.begin(), legend.end(),
                                [](const LegendEntry& e) { return e.text.starts_with("Run: "); }),
                  c.liveDrawn ? 1 : 0);
    }
}

// How much of a range the values take, if they lie within it.
double shareOf(const AxisRange& range, const Extent& values) {
    EXPECT_GE(values.low, range.min);
    EXPECT_LE(values.high, range.max);
    return (values.high - values.low) / (range.max - range.min);
}

// The lynx and hare counts, in the tens, shown over a run fitted to them in the window (which
// plans the whole log), take at least half of each scale in both pictures, not a corner.
TEST(DataOverARun, TakeAReadableShareOfBothPictures) {
    Population model;
    model.start(lynxAndHare(0.1), LynxAndHareStart);
    advance(model, 200);
    const ShownRun run{model.parameters(), model.records(), std::nullopt, {}, {}};
    const std::shared_ptr<const ObservedData> data = lynxAndHareData();
    const std::vector<PhasePoint> orbit = trueOrbit(run.parameters.coefficients, LynxAndHareStart);
    constexpr double ReadableShare = 0.5;

    // Every year counts both, which gives each a place in the phase plane too.
    Extent times, hares, lynx;
    for (const ObservedPoint& point : data->points) {
        times.add(point.time);
        hares.add(point.rabbits.value());
        lynx.add(point.foxes.value());
    }
    const TimePlotLayout time =
        timePlotLayout(timePlotOf(run, orbit, {}, data), DefaultTimePlotSize.width(),
                       DefaultTimePlotSize.height());
    EXPECT_GE(shareOf(time.time, times), ReadableShare) << time.time;
    EXPECT_GE(shareOf(time.rabbits, hares), ReadableShare) << time.rabbits;
    EXPECT_GE(shareOf(time.foxes, lynx), ReadableShare) << time.foxes;

    const PhasePlaneLayout plane =
        phasePlaneLayout(phasePlaneOf(run, orbit, {}, data), DefaultPhasePlaneSize.width(),
                         DefaultPhasePlaneSize.height());
    EXPECT_GE(shareOf(plane.rabbits, hares), ReadableShare) << plane.rabbits;
    EXPECT_GE(shareOf(plane.foxes, lynx), ReadableShare) << plane.foxes;
}

} // namespace
