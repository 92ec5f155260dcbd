/*
 * Checks parameter sweeps from the single axis up to the threaded run. An axis turns an index into
 * a value, a plan combines its axes into a grid of points, and runSweep computes those points on
 * worker threads and hands the rows to callbacks in grid order. Expected values come from plain
 * formulas, from a logged Population, or from runNumbers called again for the same point. The last
 * tests cover stopping, failing callbacks and memory use. The callbacks update plain counters
 * without a lock, so they rely on being called one at a time.
 */
#include "analysis/Sweep.h"
#include "analysis/HalfStepCheck.h"
#include "analysis/RunFigures.h"
#include "simulation/Population.h"
#include "support/ChildProcess.h"

#include "simulation/Models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

struct AxisCase {
    const char* name;
    SweepAxis axis;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const AxisCase& axisCase, std::ostream* out) {
    *out << axisCase.name;
}

class AxisValues : public ::testing::TestWithParam<AxisCase> {};

// Each value from its definition in doubles: the i-th of n is from + (to − from)·i/(n − 1),
// or from·(to/from)^(i/(n − 1)) logarithmically.
TEST_P(AxisValues, AreEvenlySpacedBetweenExactEnds) {
    const SweepAxis& axis = GetParam().axis;
    // An axis may fall, so its lower bound isn't necessarily its first end.
    const double low = std::min(axis.from, axis.to);
    const double high = std::max(axis.from, axis.to);
    // The ends are compared exactly, unlike the values between them, so that a sweep includes the
    // very numbers it was given.
    EXPECT_EQ(axis.valueAt(0), axis.from);
    if (axis.count > 1) {
        EXPECT_EQ(axis.valueAt(axis.count - 1), axis.to);
    }
    for (int i = 0; i < axis.count; ++i) {
        // A single value has no intervals, and count - 1 would be a division by zero; its share is
        // 0, which gives the first end.
        const double share = axis.count > 1 ? double(i) / (axis.count - 1) : 0;
        const double expected = axis.logarithmic ? axis.from * std::pow(axis.to / axis.from, share)
                                                 : axis.from + (axis.to - axis.from) * share;
        const double value = axis.valueAt(i);
        EXPECT_NEAR(value, expected, 1e-14 * high) << "value " << i;
        // Rounding must not carry a value past an end, since an end may also be the limit of what
        // a run accepts.
        EXPECT_GE(value, low) << "value " << i;
        EXPECT_LE(value, high) << "value " << i;
        if (i > 0) {
            // On a rising axis each value must exceed the one before; on a falling axis none may.
            EXPECT_EQ(value > axis.valueAt(i - 1), axis.to > axis.from) << "value " << i;
        }
    }
}

// The rising axis starts at 0, which only even spacing allows, as a logarithmic one divides by its
// first end. The falling logarithmic axis has 13 values over 12 powers of ten, so each is a tenth
// of the one before.
INSTANTIATE_TEST_SUITE_P(
    Axes, AxisValues,
    ::testing::Values(
        AxisCase{"Rising", {SweepQuantity::Foxes, 0, 2000, 11, false}},
        AxisCase{"Falling", {SweepQuantity::Rabbits, 900000, 0.5, 7, false}},
        AxisCase{"ThirdsThatNeverComeOutExact", {SweepQuantity::Step, 0.1, 0.4, 4, false}},
        AxisCase{"Logarithmic", {SweepQuantity::Step, 0.01, 50, 20, true}},
        AxisCase{"LogarithmicFalling", {SweepQuantity::Tolerance, 1e-2, 1e-14, 13, true}},
        AxisCase{"TwoValues", {SweepQuantity::RabbitGrowth, 1e-5, 3e-5, 2, true}},
        AxisCase{"OneValueIsTheFirstEnd", {SweepQuantity::FoxDeath, 0.5, 0.7, 1, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SweepPlan, GridVariesTheFirstAxisSlowestAndKeepsTheBaseElsewhere) {
    // The base gets a method and a start that no axis touches, except for the foxes, so a point
    // that lost them would differ from the expected one.
    SweepPlan plan;
    plan.base.model.method = Method::Heun;
    plan.base.start = {1234.5, 67};
    plan.axes = {{SweepQuantity::Foxes, 10, 30, 3, false},
                 {SweepQuantity::RabbitGrowth, 1e-4, 2e-4, 2, false},
                 {SweepQuantity::Step, 1, 8, 4, true}};
    // The count is the product 3 · 2 · 4. Index 13 is 1·8 + 1·4 + 1, which means 20 foxes, a =
    // 2e-4 and step 2.
    EXPECT_EQ(plan.runCount(), 24);
    std::int64_t index = 0;
    for (const double foxes : {10.0, 20.0, 30.0})
        for (const double a : {1e-4, 2e-4})
            for (int s = 0; s < 4; ++s) {
                SweepPoint expected = plan.base;
                expected.start.foxes = foxes;
                expected.model.coefficients.values[0] = a;
                expected.model.step = std::exp2(s);
                const SweepPoint point = plan.pointAt(index);
                EXPECT_NEAR(point.model.step, expected.model.step, 1e-15) << index;
                // The logarithmic step may be off in its last digits. Once it is found close
                // enough it is copied over, so that the comparison of whole points can be exact
                // for everything else.
                expected.model.step = point.model.step;
                EXPECT_EQ(point, expected) << index;
                ++index;
            }
    // With no axes the product is empty and therefore 1: the plan is one run of the base itself.
    EXPECT_EQ(SweepPlan{}.runCount(), 1);
    EXPECT_EQ(SweepPlan{}.pointAt(0), SweepPlan{}.base);
}

TEST(SweepPlan, QuantitiesAreNamedAndTakeTheValuesARunTakes) {
    std::vector<std::string> names;
    for (const SweepQuantityName& entry : sweepQuantityNames()) {
        names.emplace_back(entry.name);
        // Name and quantity must lead back to each other, so a name written out can be read in
        // again.
        EXPECT_EQ(sweepQuantityNamed(entry.name), entry.quantity);
        EXPECT_EQ(nameOf(entry.quantity), entry.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"rabbits", "foxes", "a", "b", "c", "d", "K", "h",
                                               "i", "s", "q", "step", "tolerance"}));
    EXPECT_FALSE(sweepQuantityNamed("Rabbits"));
    // The limits themselves are accepted: 1e300 foxes are taken and 1.1e300 are not. Coefficients
    // may go higher, as 1e308 shows, but must be finite. Negative zero counts as zero and is
    // taken.
    const struct {
        SweepQuantity quantity;
        double value;
        bool taken;
    } values[] = {
        {SweepQuantity::Rabbits, 0.25, true},
        {SweepQuantity::Foxes, 1e300, true},
        {SweepQuantity::Foxes, 1.1e300, false},
        {SweepQuantity::Rabbits, -1, false},
        {SweepQuantity::Predation, 1e308, true},
        {SweepQuantity::FoxGain, INFINITY, false},
        {SweepQuantity::FoxDeath, NAN, false},
        {SweepQuantity::Step, 0.001, true},
        {SweepQuantity::Step, 50.001, false},
        {SweepQuantity::Tolerance, 1e-15, false},
        {SweepQuantity::Tolerance, 1e-2, true},
        {SweepQuantity::RabbitGrowth, -0.0, true},
        // The models divide by the capacity and by the rabbits each fox needs.
        {SweepQuantity::Capacity, 0, false},
        {SweepQuantity::Capacity, 1e-300, true},
        {SweepQuantity::Need, 0, false},
        {SweepQuantity::Handling, 0, true},
        {SweepQuantity::Interference, -1, false},
    };
    for (const auto& value : values)
        EXPECT_EQ(acceptsValue(value.quantity, value.value), value.taken)
            << nameOf(value.quantity) << " " << value.value;
}

// Every parameter of every model sweeps by its symbol, in the models that have it only.
TEST(SweepPlan, SweepsEveryParameterOfEveryModel) {
    for (const ModelEntry& entry : modelTable())
        for (const ParameterEntry& swept : entry.parameters) {
            const auto quantity = sweepQuantityNamed(swept.symbol);
            // Ends the test here, because the quantity is dereferenced in the lines that follow.
            ASSERT_TRUE(quantity) << entry.name << " " << swept.symbol;
            EXPECT_TRUE(sweepsIn(*quantity, entry.model));
            SweepPoint point{{}, DefaultStart};
            // The model's own coefficients go in first, so that the parameter to be set exists in
            // the point.
            point.model.coefficients = defaultCoefficients(entry.model);
            setValue(*quantity, point, 0.125);
            // Reads the value back both by its symbol and through the quantity, so the two ways
            // must reach the same parameter.
            EXPECT_EQ(parameter(point.model.coefficients, swept.symbol), 0.125);
            EXPECT_EQ(valueOf(*quantity, point), 0.125);
        }
    // A parameter belongs only to models that have it, while the step applies whatever the model.
    EXPECT_FALSE(sweepsIn(SweepQuantity::Capacity, Model::LotkaVolterra));
    EXPECT_FALSE(sweepsIn(SweepQuantity::FoxGain, Model::LeslieGower));
    EXPECT_TRUE(sweepsIn(SweepQuantity::Step, Model::LeslieGower));
}

// One run's values, as the single run's options would give them.
struct RunCase {
    const char* name;
    SweepPoint point;
    // Cases that give no number make the longest run.
    int steps = MaxStepCount;
};

void PrintTo(const RunCase& runCase, std::ostream* out) {
    *out << runCase.name;
}

// The change is a plain function pointer, so only lambdas without captures fit. With null the
// default parameters stay as they are.
SweepPoint pointWith(PhasePoint start, void (*change)(ModelParameters&) = nullptr) {
    SweepPoint point{defaultParameters(), start};
    if (change)
        change(point.model);
    return point;
}

class RunNumbersOfOneRun : public ::testing::TestWithParam<RunCase> {};

// The figures of the same run logged by a Population and worked out from its records, as
// the phase plane and --summary have them.
TEST_P(RunNumbersOfOneRun, EqualTheLoggedRunsFiguresBitForBit) {
    const RunCase& runCase = GetParam();
    Population population;
    // The logged run gets the same parameters, start and number of steps as runNumbers below, so
    // both must pass through identical states.
    population.start(runCase.point.model, runCase.point.start);
    advance(population, runCase.steps);
    const auto records = population.records();
    const RunNumbers numbers = runNumbers(runCase.point, runCase.steps);

    const PopulationRecord& newest = population.newest();
    EXPECT_EQ(numbers.end, (PhasePoint{newest.rabbits, newest.foxes}));
    // Rabbits and foxes are searched separately, so their extremes may come from different
    // records. The least and most points need not be states the run ever had.
    const auto [leastRabbits, mostRabbits] = std::minmax_element(
        records.begin(), records.end(), [](auto& x, auto& y) { return x.rabbits < y.rabbits; });
    const auto [leastFoxes, mostFoxes] = std::minmax_element(
        records.begin(), records.end(), [](auto& x, auto& y) { return x.foxes < y.foxes; });
    EXPECT_EQ(numbers.least, (PhasePoint{leastRabbits->rabbits, leastFoxes->foxes}));
    EXPECT_EQ(numbers.most, (PhasePoint{mostRabbits->rabbits, mostFoxes->foxes}));
    EXPECT_EQ(numbers.leftRangeAt, population.leftRangeAt());

    const RunFigures figures = runFigures(runCase.point.model.coefficients, records);
    // Scales in long double and narrows to double last. Narrowing first could change the final
    // bit, and the comparisons here are exact.
    const auto asDouble = [](const RunFigure& figure, long double scale) {
        return figure.value ? std::optional<double>(double(*figure.value * scale)) : std::nullopt;
    };
    EXPECT_EQ(numbers.measuredPeriod, asDouble(figures.measuredPeriod, 1));
    EXPECT_EQ(numbers.driftPercent, asDouble(figures.drift, 100));
    // A run that left the range has no half-step figure, so an empty one is expected without
    // comparing any runs.
    const RunFigure halfStep =
        population.leftRangeAt()
            ? RunFigure{}
            : halfStepChange(runCase.point.model, runCase.point.start, population.stepCount(),
                             {newest.rabbits, newest.foxes});
    EXPECT_EQ(numbers.halfStepChangePercent, asDouble(halfStep, 100));
}

// The cases go beyond ordinary runs: one that leaves the range, one that starts at rest, one with
// d = 0, one without rabbits and one of no steps, whose log holds only the start.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunNumbersOfOneRun,
    ::testing::Values(
        RunCase{"FullRunFromTheDefaults", pointWith(DefaultStart)},
        RunCase{"ShortRunWithOnePeak", pointWith({60000, 300}), 5000},
        RunCase{"FractionalStart", pointWith({123456.75, 80.5})},
        RunCase{"Adaptive",
                pointWith({90000, 150},
                          [](ModelParameters& m) {
                              m.method = Method::Rk45;
                              m.step = 50;
                              m.tolerance = 1e-8;
                          }),
                3000},
        RunCase{
            "SemiImplicit",
            pointWith({70000, 250}, [](ModelParameters& m) { m.method = Method::SemiImplicit; })},
        RunCase{"LeavesTheRange", pointWith({90000, 0},
                                            [](ModelParameters& m) {
                                                m.coefficients.values[0] = 2;
                                                m.step = 50;
                                            })},
        RunCase{"StartAtTheEquilibrium", pointWith({135000, 120})},
        RunCase{"NoClosedOrbits",
                pointWith(DefaultStart, [](ModelParameters& m) { m.coefficients.values[3] = 0; })},
        RunCase{"NoRabbits", pointWith({0, 200})}, RunCase{"NoSteps", pointWith(DefaultStart), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunNumbers, ARunThatLeavesTheRangeSaysWhere) {
    const RunNumbers numbers = runNumbers(pointWith({90000, 0},
                                                    [](ModelParameters& m) {
                                                        m.coefficients.values[0] = 2;
                                                        m.step = 50;
                                                    }),
                                          MaxStepCount);
    // Rabbits alone multiply by 1 + 2·50 = 101 a step: 90000·101^147 is still below 1e300.
    EXPECT_EQ(numbers.leftRangeAt, 148);
    // After 147 steps there are about 3.9e299 rabbits, and one more step would give about 3.9e301.
    // The end is therefore expected to be huge, not reset or infinite.
    EXPECT_GT(numbers.end.rabbits, 1e299);
    EXPECT_FALSE(numbers.halfStepChangePercent);
}

// A grid of short runs in all the models the axes reach, to be run on threads.
SweepPlan smallGrid(int steps = 400) {
    SweepPlan plan;
    plan.steps = steps;
    // The axes give 9 · 5 · 3 = 135 runs. With 0 foxes, growth 1 and step 50 the rabbits multiply
    // by 51 a step, so some 400-step runs leave the range early and workers finish at uneven
    // times.
    plan.axes = {{SweepQuantity::Foxes, 0, 400, 9, false},
                 {SweepQuantity::Step, 0.5, 50, 5, true},
                 {SweepQuantity::RabbitGrowth, 6e-5, 1, 3, true}};
    return plan;
}

// Compares field by field and exactly, so a failure shows which number differs and in which row.
void expectSameNumbers(const RunNumbers& actual, const RunNumbers& expected, std::int64_t index) {
    EXPECT_EQ(actual.end, expected.end) << index;
    EXPECT_EQ(actual.least, expected.least) << index;
    EXPECT_EQ(actual.most, expected.most) << index;
    EXPECT_EQ(actual.measuredPeriod, expected.measuredPeriod) << index;
    EXPECT_EQ(actual.driftPercent, expected.driftPercent) << index;
    EXPECT_EQ(actual.halfStepChangePercent, expected.halfStepChangePercent) << index;
    EXPECT_EQ(actual.leftRangeAt, expected.leftRangeAt) << index;
}

TEST(Sweep, RowsComeInGridOrderOnAnyNumberOfThreads) {
    const SweepPlan plan = smallGrid();
    // The ranges below are written for exactly this many runs, so another count ends the test at
    // once.
    ASSERT_EQ(plan.runCount(), 135);
    for (const int threads : {1, 2, 7})
        for (const SweepRange range :
             {SweepRange{0, 135}, SweepRange{40, 61}, SweepRange{134, 1}, SweepRange{17, 0}}) {
            SCOPED_TRACE(::testing::Message() << threads << " threads, runs " << range.first
                                              << " to " << range.first + range.count - 1);
            std::int64_t next = range.first;
            const std::int64_t rows = runSweep(
                plan, range, threads, {.row = [&](const SweepRow& row) {
                    // ASSERT_EQ returns only from this lambda, not from the test. After a wrong
                    // index next stays where it was, so later rows are reported too.
                    ASSERT_EQ(row.index, next);
                    ++next;
                    EXPECT_EQ(row.point, plan.pointAt(row.index));
                    // Computes the row again on its own, so neither the thread count nor the
                    // neighbouring runs may influence a result.
                    expectSameNumbers(row.numbers, runNumbers(row.point, plan.steps), row.index);
                }});
            EXPECT_EQ(rows, range.count);
            EXPECT_EQ(next, range.first + range.count);
        }
}

TEST(Sweep, CaughtUpCountsTheRowsHandedOnAndEndsWithAllOfThem) {
    const SweepPlan plan = smallGrid(50);
    std::int64_t rows = 0;
    std::vector<std::int64_t> caughtUp;
    runSweep(plan, {0, plan.runCount()}, 2,
             {.row = [&](const SweepRow&) { ++rows; },
              .caughtUp =
                  [&](std::int64_t done) {
                      // Every row counted as done must already have been handed on, and none
                      // handed on may be left out of the count.
                      EXPECT_EQ(done, rows);
                      caughtUp.push_back(done);
                  }});
    // back() needs at least one report, so an empty list ends the test first.
    ASSERT_FALSE(caughtUp.empty());
    EXPECT_TRUE(std::is_sorted(caughtUp.begin(), caughtUp.end()));
    EXPECT_EQ(caughtUp.back(), plan.runCount());
}

TEST(Sweep, PartsAreContiguousNearlyEqualAndMakeUpTheGrid) {
    for (const std::int64_t runs :
         {std::int64_t(0), std::int64_t(1), std::int64_t(10), std::int64_t(12), MostSweepRuns})
        for (const std::int64_t parts : {1, 3, 7, 13, 1'000'000'000}) {
            std::int64_t next = 0;
            // Parts are numbered from 1. Only the first 20 are walked through, because one of the
            // divisions has a thousand million parts.
            for (std::int64_t part = 1; part <= std::min<std::int64_t>(parts, 20); ++part) {
                const SweepRange range = sweepPart(runs, part, parts);
                EXPECT_EQ(range.first, next) << runs << " runs, part " << part << " of " << parts;
                // 10 runs in 3 parts must come out as 3 or 4 runs each. With more parts than runs,
                // a part holds one run or none.
                EXPECT_LE(std::abs(range.count - runs / parts), 1)
                    << runs << " runs, part " << part << " of " << parts;
                next += range.count;
            }
            // The sum is complete only if the loop above went through every part.
            if (parts <= 20) {
                EXPECT_EQ(next, runs) << runs << " runs in " << parts << " parts";
            }
            // The last part must end exactly at the grid's end, which also checks the divisions
            // too large to walk through.
            EXPECT_EQ(sweepPart(runs, parts, parts).first + sweepPart(runs, parts, parts).count,
                      runs);
        }
}

// Full runs, far more than a test waits for: only a sweep that stops ends in time.
SweepPlan endlessGrid() {
    SweepPlan plan;
    plan.axes = {{SweepQuantity::Foxes, 1, 2000, 100000, false}};
    return plan;
}

TEST(Sweep, StopsOnRequestHavingHandedOnOnlyWholeRowsInOrder) {
    const SweepPlan plan = endlessGrid();
    std::stop_source stop;
    std::int64_t next = 0;
    const std::int64_t rows = runSweep(plan, {0, plan.runCount()}, 2,
                                       {.row =
                                            [&](const SweepRow& row) {
                                                EXPECT_EQ(row.index, next++);
                                                // The stop is requested inside the fifth row's
                                                // callback. That row still counts, and rows the
                                                // workers have already computed beyond it must not
                                                // be handed on.
                                                if (next == 5)
                                                    stop.request_stop();
                                            }},
                                       stop.get_token());
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(next, 5);

    // Stopped from another thread while the workers compute, as a window's Cancel does.
    std::stop_source cancel;
    // Declared after the stop source, so it is destroyed first and its destructor joins the thread
    // while the source still exists.
    std::jthread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cancel.request_stop();
    });
    next = 0;
    const std::int64_t handedOn = runSweep(
        plan, {0, plan.runCount()}, 2,
        {.row = [&](const SweepRow& row) { EXPECT_EQ(row.index, next++); }}, cancel.get_token());
    // How many rows come before the stop depends on timing. Only the agreement between the
    // returned count and the rows received is fixed, together with the sweep ending early.
    EXPECT_EQ(handedOn, next);
    EXPECT_LT(handedOn, plan.runCount());
}

TEST(Sweep, AFailingCallbackStopsTheWorkersAndItsErrorComesBack) {
    const SweepPlan plan = endlessGrid();
    std::int64_t rows = 0;
    // The exception has to arrive in the thread that called runSweep, where it can be caught,
    // after the workers have been stopped.
    EXPECT_THROW(runSweep(plan, {0, plan.runCount()}, 2,
                          {.row =
                               [&](const SweepRow&) {
                                   if (++rows == 3)
                                       throw std::runtime_error("disk full");
                               }}),
                 std::runtime_error);
    // No further row may be handed on after the one that threw.
    EXPECT_EQ(rows, 3);
    // An exception from the progress callback must come back in the same way as one from the row
    // callback.
    EXPECT_THROW(
        runSweep(plan, {0, plan.runCount()}, 2,
                 {.row = [](const SweepRow&) {},
                  .caughtUp = [](std::int64_t) { throw std::runtime_error("broken pipe"); }}),
        std::runtime_error);
}

// Reads the highest resident memory the process has had so far, from the VmHWM line that Linux
// provides. The number follows the six characters of the label; stol skips the blanks before it
// and stops at the unit. Without such a line the result is -1.
long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Two million rows would take some 400 MB if they were kept; a reader that is slow at the
// start lets the workers run as far ahead as they may.
TEST(Sweep, MemoryStaysTheSameHoweverManyRuns) {
    // The peak never falls during a process, so a high one left by earlier tests could hide the
    // growth. A child process gives the measurement its own peak.
    const std::string growth = runInChild({.timeLimit = 120}, [] {
        SweepPlan plan;
        // Runs of no steps cost next to nothing, which makes two million rows affordable: 2000 fox
        // values times 1000 rabbit values.
        plan.steps = 0;
        plan.axes = {{SweepQuantity::Foxes, 0, 2000, 2000, false},
                     {SweepQuantity::Rabbits, 0, 900000, 1000, false}};
        const long before = peakResidentKiB();
        runSweep(plan, {0, plan.runCount()}, 2, {.row = [](const SweepRow& row) {
                     if (row.index == 0)
                         std::this_thread::sleep_for(std::chrono::milliseconds(300));
                 }});
        return std::to_string(peakResidentKiB() - before);
    });
    ASSERT_FALSE(growth.empty());
    // The child's answer may be something other than a number, on which stol would throw. The cast
    // is needed because isdigit is undefined for negative char values.
    ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(growth[0]))) << growth;
    // 16 MiB leaves room for threads and buffers but is far below what keeping every row would
    // take.
    EXPECT_LT(std::stol(growth), 16 * 1024) << "KiB more at the peak";
}

} // namespace
