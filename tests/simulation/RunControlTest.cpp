/*
 * Drives a RunControl through its public calls and checks both its state and the Population it
 * steps. No window or event loop is involved: the fixture starts the control up, and idle() makes
 * the passes by hand, so step counts are exact. bringTo() reaches a wanted state from a fresh
 * start. Two table-driven suites build on the fixture, one for state changes and one for start
 * values.
 */
#include "simulation/RunControl.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const char* name(RunState s) {
    switch (s) {
    case RunState::Ready:
        return "Ready";
    case RunState::Running:
        return "Running";
    case RunState::Paused:
        return "Paused";
    case RunState::Finished:
        return "Finished";
    }
    // Reached only by a value outside the four cases, since each of those returns.
    return "?";
}

class RunControlTest : public ::testing::Test {
protected:
    Population model;
    // Declared after the model because members are built in declaration order and this one is
    // constructed from it.
    RunControl control{model};

    void SetUp() override { control.startUp(); }

    void idle(int passes) {
        for (int i = 0; i < passes; ++i)
            control.idlePass();
    }

    // Expects a control fresh from SetUp, which is already Ready, so that case does nothing.
    void bringTo(RunState state) {
        switch (state) {
        case RunState::Ready:
            break;
        case RunState::Running:
            control.start();
            idle(10);
            break;
        case RunState::Paused:
            control.start();
            idle(10);
            control.pause();
            break;
        case RunState::Finished:
            control.start();
            // The pass that takes the last step also finishes the run, so no further pass is
            // needed.
            idle(MaxStepCount);
            break;
        }
    }
};

TEST_F(RunControlTest, StepsOnlyWhileRunning) {
    EXPECT_EQ(control.state(), RunState::Ready);
    idle(3);
    EXPECT_EQ(model.stepCount(), 0);
    control.start();
    idle(3);
    EXPECT_EQ(model.stepCount(), 3);
    control.pause();
    idle(3);
    EXPECT_EQ(model.stepCount(), 3);
}

TEST_F(RunControlTest, RunStopsByItselfAfterTheLastRecord) {
    bringTo(RunState::Finished);
    EXPECT_EQ(control.state(), RunState::Finished);
    EXPECT_FALSE(control.running());
    EXPECT_EQ(model.stepCount(), MaxStepCount);
}

TEST_F(RunControlTest, PauseAndStartContinueWithoutAGap) {
    control.start();
    idle(15);
    control.pause();
    // Passes while paused add neither steps nor time: 15 steps, the pause and 5 more give record
    // 20 at time 100.
    idle(5);
    EXPECT_EQ(model.stepCount(), 15);
    control.start();
    idle(5);
    EXPECT_EQ(model.stepCount(), 20);
    // Starts at 1 because record 0 is the start itself.
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(model.log()[std::size_t(i)].time, 5.0 * i);
}

struct Transition {
    RunState from;
    const char* event;
    RunState to;
};

// WithParamInterface adds only GetParam(); TestWithParam would bring in a second testing::Test
// beside the fixture's.
class Transitions : public RunControlTest, public ::testing::WithParamInterface<Transition> {};

TEST_P(Transitions, FollowTheRunsStateTable) {
    const Transition& t = GetParam();
    bringTo(t.from);
    const std::string event = t.event;
    // Each event text in the table has to match a branch here, as an unmatched one makes no call.
    if (event == "Start")
        control.start();
    else if (event == "Pause")
        control.pause();
    else if (event == "Return")
        control.returnToStart();
    else if (event == "RestoreDefaults")
        control.restoreDefaults();
    else if (event == "StartField")
        control.applyStartFoxes(150);
    else if (event == "idle")
        control.idlePass();
    // Compares names so that a failure prints words; the std::string makes it compare text rather
    // than pointers.
    EXPECT_EQ(name(control.state()), std::string(name(t.to)));
}

using S = RunState;
// A start value resets a paused or finished run but not a running one, while restoring defaults
// leaves both paused and running runs as they are.
INSTANTIATE_TEST_SUITE_P(
    StateTable, Transitions,
    ::testing::Values(
        Transition{S::Ready, "Start", S::Running}, Transition{S::Paused, "Start", S::Running},
        // Start at the end: running until the next idle pass finds the end.
        Transition{S::Finished, "Start", S::Running}, Transition{S::Running, "idle", S::Running},
        Transition{S::Running, "Pause", S::Paused}, Transition{S::Ready, "Pause", S::Ready},
        Transition{S::Finished, "Pause", S::Finished}, Transition{S::Running, "Return", S::Ready},
        Transition{S::Paused, "Return", S::Ready}, Transition{S::Finished, "Return", S::Ready},
        Transition{S::Paused, "StartField", S::Ready},
        Transition{S::Finished, "StartField", S::Ready},
        Transition{S::Running, "StartField", S::Running},
        Transition{S::Paused, "RestoreDefaults", S::Paused},
        Transition{S::Running, "RestoreDefaults", S::Running}));

TEST_F(RunControlTest, StartAtTheEndStepsNoFurther) {
    bringTo(RunState::Finished);
    // A copy, so it still holds the old end after the extra pass.
    const PopulationRecord last = model.newest();
    control.start();
    idle(1);
    EXPECT_EQ(control.state(), RunState::Finished);
    EXPECT_EQ(model.stepCount(), MaxStepCount);
    EXPECT_EQ(model.newest().rabbits, last.rabbits);
}

// One typed entry: foxes picks the field, and shown is what it becomes, such as 5000 foxes giving
// 2000.
struct Clamp {
    bool foxes;
    std::int64_t typed;
    std::int64_t shown;
};

class StartFieldValues : public RunControlTest, public ::testing::WithParamInterface<Clamp> {};

TEST_P(StartFieldValues, AreClampedStoredAndResetTheModel) {
    const Clamp& c = GetParam();
    control.start();
    // Steps taken first make the later count of 0 prove a reset.
    idle(7);
    control.pause();
    const std::int64_t shown =
        c.foxes ? control.applyStartFoxes(c.typed) : control.applyStartRabbits(c.typed);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(c.foxes ? control.startValues().foxes : control.startValues().rabbits,
              double(c.shown));
    EXPECT_EQ(model.stepCount(), 0);
    EXPECT_EQ(c.foxes ? model.first().foxes : model.first().rabbits, double(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Cases, StartFieldValues,
                         ::testing::Values(Clamp{true, 5000, 2000}, Clamp{true, -5, 0},
                                           Clamp{true, 150, 150}, Clamp{false, 1000000, 900000},
                                           Clamp{false, 0, 0}, Clamp{false, -2147483648, 0}));

TEST_F(RunControlTest, StartValueWhileRunningWaitsForTheNextReset) {
    control.start();
    idle(5);
    // The run goes on from step 5 to 10 with its old start; only returnToStart() brings in the
    // 1000.
    control.applyStartRabbits(1000);
    EXPECT_EQ(control.state(), RunState::Running);
    idle(5);
    EXPECT_EQ(model.stepCount(), 10);
    control.returnToStart();
    EXPECT_EQ(model.first().rabbits, 1000);
}

TEST_F(RunControlTest, NewStartValuesNeverChangeTheModel) {
    control.applyStartFoxes(17);
    control.applyStartRabbits(12345);
    control.restoreDefaults();
    control.returnToStart();
    EXPECT_EQ(model.parameters(), defaultParameters());
}

TEST_F(RunControlTest, RestoreDefaultsTakesEffectAtTheNextReset) {
    control.applyStartFoxes(17);
    control.start();
    idle(3);
    control.pause();
    // Changes the stored start values to 200 foxes while the paused model keeps its 3 steps and
    // its start of 17.
    control.restoreDefaults();
    EXPECT_EQ(control.startValues().foxes, 200);
    EXPECT_EQ(model.stepCount(), 3);
    EXPECT_EQ(model.first().foxes, 17);
    control.returnToStart();
    EXPECT_EQ(model.first().foxes, 200);
}

} // namespace
