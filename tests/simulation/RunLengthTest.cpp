// A run length in steps or as an end time, and the steps a run of it takes.
#include "simulation/RunLength.h"
#include "simulation/RunControl.h"
#include "simulation/TangentStep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The fewest steps whose logged time reaches the end, found by trying each in turn.
int stepsByCounting(double end, double step) {
    int steps = 1;
    while (steps < MaxStepCount && double((long double)steps * step) < end)
        ++steps;
    return steps;
}

struct Planned {
    const char* name;
    RunLength length;
    double step;
};

class PlannedSteps : public ::testing::TestWithParam<Planned> {};

// An end time gives the fewest steps of the width whose time, as the log writes it, reaches
// it: one at least, the whole log at most.
TEST_P(PlannedSteps, ReachTheEndTimeInTheFewestSteps) {
    const Planned& p = GetParam();
    EXPECT_EQ(plannedSteps(p.length, p.step), stepsByCounting(p.length.amount, p.step));
}

constexpr auto Time = RunLength::Unit::EndTime;

INSTANTIATE_TEST_SUITE_P(
    EndTimes, PlannedSteps,
    ::testing::Values(
        Planned{"OnAStep", {Time, 45000}, 5}, Planned{"BetweenSteps", {Time, 2002}, 5},
        // 3 × 0.3 is not 0.9 in doubles: the log's own times decide.
        Planned{"DecimalStep", {Time, 0.9}, 0.3}, Planned{"ThousandthsOfAYear", {Time, 20}, 0.001},
        Planned{"BelowOneStep", {Time, 1e-9}, 50}, Planned{"BeyondTheLog", {Time, 1.6e6}, 5},
        Planned{"LatestAtWidest", {Time, LatestEndTime}, LargestStep}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunLength, StepsAreTakenAsTheyAreAndEndTimesAtAnyStep) {
    EXPECT_EQ(plannedSteps(FullRun, 5), MaxStepCount);
    EXPECT_EQ(plannedSteps({RunLength::Unit::Steps, 1}, 0.001), 1);
    EXPECT_EQ(plannedSteps({RunLength::Unit::Steps, 1234}, 50), 1234);
    // The same end time at another width takes other steps.
    EXPECT_EQ(plannedSteps({Time, 150000}, 50), 3000);
    EXPECT_EQ(plannedSteps({Time, 150000}, 25), 6000);
}

TEST(RunLength, TakesWholeStepsUpToTheLogAndEndTimesUpToItsReach) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (double steps : {1.0, 2.0, 32000.0})
        EXPECT_TRUE(isRunLength({RunLength::Unit::Steps, steps})) << steps;
    for (double steps : {0.0, -1.0, 1.5, 32001.0, nan, inf})
        EXPECT_FALSE(isRunLength({RunLength::Unit::Steps, steps})) << steps;
    for (double end : {1e-9, 0.5, 160000.0, 1.6e6})
        EXPECT_TRUE(isRunLength({Time, end})) << end;
    for (double end : {0.0, -5.0, 1600000.5, nan, inf})
        EXPECT_FALSE(isRunLength({Time, end})) << end;
}

class RunLengthControl : public ::testing::Test {
protected:
    Population model;
    RunControl control{model};

    void SetUp() override { control.startUp(); }
    void runToItsEnd() {
        control.start();
        for (int i = 0; i <= MaxStepCount && control.running(); ++i)
            control.idlePass();
    }
};

// The window's run ends at its run length, which takes the step a model has when set: an end
// time is reached anew after a new step.
TEST_F(RunLengthControl, TheRunEndsWhereItsLengthSays) {
    control.setRunLength({RunLength::Unit::Steps, 250});
    runToItsEnd();
    EXPECT_EQ(control.state(), RunState::Finished);
    EXPECT_EQ(model.stepCount(), 250);
    EXPECT_FALSE(model.leftRangeAt());

    control.setRunLength({Time, 2002});
    EXPECT_EQ(control.state(), RunState::Ready);
    runToItsEnd();
    EXPECT_EQ(model.stepCount(), 401);
    EXPECT_EQ(model.newest().time, 2005);

    ModelParameters wider = defaultParameters();
    wider.step = 10;
    control.setModel(wider);
    runToItsEnd();
    EXPECT_EQ(model.stepCount(), 201);
}

TEST_F(RunLengthControl, ALengthSetWhileRunningWaitsForTheNextReturn) {
    control.start();
    for (int i = 0; i < 10; ++i)
        control.idlePass();
    control.setRunLength({RunLength::Unit::Steps, 5});
    EXPECT_EQ(control.state(), RunState::Running);
    control.idlePass();
    EXPECT_EQ(model.stepCount(), 11);
    control.returnToStart();
    runToItsEnd();
    EXPECT_EQ(model.stepCount(), 5);
}

// Step takes one step from wherever the run stands, pausing it first, and says where the
// step began for as long as it is the run's newest.
TEST_F(RunLengthControl, StepTakesOneStepAndPausesARunThatGoesOn) {
    control.step();
    EXPECT_EQ(model.stepCount(), 1);
    EXPECT_EQ(control.state(), RunState::Paused);
    EXPECT_EQ(control.singleStepFrom(), 0);
    control.step();
    EXPECT_EQ(control.singleStepFrom(), 1);

    control.start();
    control.idlePass();
    EXPECT_FALSE(control.singleStepFrom()) << "the run went on";
    control.idlePass();
    control.step();
    EXPECT_FALSE(control.running());
    EXPECT_EQ(model.stepCount(), 5);
    EXPECT_EQ(control.singleStepFrom(), 4);
    control.idlePass();
    EXPECT_EQ(model.stepCount(), 5) << "paused";

    control.returnToStart();
    EXPECT_FALSE(control.singleStepFrom());
    control.start();
    control.idlePass();
    control.pause();
    EXPECT_FALSE(control.singleStepFrom()) << "a step of a run from time 0 is no single step";
}

TEST_F(RunLengthControl, StepAtTheRunsEndStaysThere) {
    control.setRunLength({RunLength::Unit::Steps, 3});
    for (int i = 0; i < 3; ++i)
        control.step();
    EXPECT_EQ(control.state(), RunState::Finished);
    control.step();
    EXPECT_EQ(model.stepCount(), 3);
    EXPECT_EQ(control.state(), RunState::Finished);
    EXPECT_EQ(control.singleStepFrom(), 2);
}

// The step along the tangent is the state plus the rates there, a·R − b·R·F and c·R·F − d·F,
// times the step: explicit Euler's next state.
TEST(TangentStep, IsTheRatesAtItsStartTimesTheStep) {
    ModelParameters model = defaultParameters();
    model.method = Method::Rk4;
    model.step = 50;
    const Coefficients& k = model.coefficients;
    for (const PhasePoint from : {PhasePoint{90000, 200}, PhasePoint{140000, 125},
                                  PhasePoint{60000, 0}, PhasePoint{135000, 120}}) {
        const long double r = from.rabbits, f = from.foxes;
        const long double dr = k.values[0] * r - k.values[1] * r * f;
        const long double df = k.values[2] * r * f - k.values[3] * f;
        const TangentStep step = tangentStep(model, from);
        EXPECT_EQ(step.from, from);
        EXPECT_NEAR(step.to.rabbits, double(r + 50 * dr), 1e-9 * r);
        EXPECT_NEAR(step.to.foxes, double(f + 50 * df), 1e-9 * f + 1e-12);
    }
    // From the program's start, by hand: 6 − 10 rabbits and 0.1 − 0.15 foxes per time unit.
    const TangentStep fromStart = tangentStep(model, DefaultStart);
    EXPECT_NEAR(fromStart.to.rabbits, 90000 - 50 * 4, 1e-9);
    EXPECT_NEAR(fromStart.to.foxes, 200 - 50 * 0.05, 1e-9);
}

} // namespace
