/*
 * Tests the start, pause and reset logic that drives the model from idle passes, with fake buttons
 * in place of a window. While the model runs, an idle pass advances it one step, so a test picks
 * how far a run gets by the number of passes. The state is worked out from the model's Running
 * flag and StepCount, not asked of run control. Parameterized tables then check the state, enabled
 * buttons and focus an event leaves, and how typed start values are clamped.
 */
#include "simulation/RunControl.h"
#include "support/FakePopulationView.h"
#include "support/StartedModel.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The buttons as run control leaves them: which is enabled, which has the focus.
class FakeRunButtons : public RunButtons {
public:
    // Until the first call these stand for a model at rest: Start can be pressed, Pause cannot.
    bool startEnabled = true;
    bool pauseEnabled = false;
    // Holds just the latest request, since one button has the focus at a time.
    std::string focus = "none";

    void setStartEnabled(bool enabled) override { startEnabled = enabled; }
    void setPauseEnabled(bool enabled) override { pauseEnabled = enabled; }
    void focusStart() override { focus = "Start"; }
    void focusPause() override { focus = "Pause"; }
};

enum class State { Ready, Running, Paused, Finished };

const char* name(State s) {
    switch (s) {
    case State::Ready:
        return "Ready";
    case State::Running:
        return "Running";
    case State::Paused:
        return "Paused";
    case State::Finished:
        return "Finished";
    }
    return "?";
}

class RunControlTest : public ::testing::Test {
protected:
    FakePopulationView view;
    std::unique_ptr<Population> model = startedModel(view);
    FakeRunButtons buttons;
    // Comes last because it takes the model and the buttons, which must be built before it.
    RunControl control{*model, buttons};

    void idle(int passes) {
        for (int i = 0; i < passes; ++i)
            control.ApplicationIdle();
    }

    void bringTo(State state) {
        switch (state) {
        // A fresh fixture is already in this state, so bringTo has to run before anything else
        // moves the model.
        case State::Ready:
            break;
        case State::Running:
            control.start();
            idle(10);
            break;
        case State::Paused:
            control.start();
            // Some steps are needed before the pause, because a stopped model at StepCount 0
            // counts as Ready.
            idle(10);
            control.pause();
            break;
        case State::Finished:
            control.start();
            // Exactly enough passes to fill the log; the pass that writes the last record also
            // ends the run.
            idle(MaxStepCount);
            break;
        }
    }

    State state() const {
        // Running is tested first: right after a start StepCount is still 0, and the run would
        // otherwise be taken for Ready.
        if (model->Running)
            return State::Running;
        if (model->StepCount == 0)
            return State::Ready;
        return model->StepCount == MaxStepCount ? State::Finished : State::Paused;
    }
};

TEST_F(RunControlTest, FirstIdlePassFocusesStartAndIdleIsWantedOnlyWhileRunning) {
    // Idle time is wanted once before any start, for the pass that sets the focus; that pass takes
    // no step.
    EXPECT_TRUE(control.wantsIdle());
    idle(1);
    EXPECT_EQ(buttons.focus, "Start");
    EXPECT_EQ(model->StepCount, 0);
    EXPECT_FALSE(control.wantsIdle());
    control.start();
    EXPECT_TRUE(control.wantsIdle());
    idle(3);
    EXPECT_EQ(model->StepCount, 3);
    control.pause();
    EXPECT_FALSE(control.wantsIdle());
}

TEST_F(RunControlTest, RunStopsByItselfAfterTheLastRecordWithPauseEnabled) {
    bringTo(State::Finished);
    EXPECT_EQ(state(), State::Finished);
    // The end of a run leaves the buttons as the start set them.
    EXPECT_FALSE(buttons.startEnabled);
    EXPECT_TRUE(buttons.pauseEnabled);
    EXPECT_FALSE(control.wantsIdle());
}

TEST_F(RunControlTest, PauseAndStartContinueWithoutAGap) {
    control.start();
    idle(15);
    control.pause();
    // Passes during a pause must add no record, so StepCount stays at 15.
    idle(5);
    EXPECT_EQ(model->StepCount, 15);
    control.start();
    idle(5);
    EXPECT_EQ(model->StepCount, 20);
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(model->PopulationLog[std::size_t(i)].time, 5.0 * i);
}

struct Transition {
    State from;
    const char* event;
    State to;
    bool startEnabled;
    bool pauseEnabled;
    const char* focus;
};

class Transitions : public RunControlTest, public ::testing::WithParamInterface<Transition> {};

TEST_P(Transitions, FollowTheRunsStateTable) {
    const Transition& t = GetParam();
    bringTo(t.from);
    // Clears the focus that bringTo left behind, so "none" in a row means that the event itself
    // moved no focus.
    buttons.focus = "none";
    const std::string event = t.event;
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
        control.ApplicationIdle();
    idle(0);
    EXPECT_EQ(name(state()), std::string(name(t.to)));
    EXPECT_EQ(buttons.startEnabled, t.startEnabled);
    EXPECT_EQ(buttons.pauseEnabled, t.pauseEnabled);
    EXPECT_EQ(buttons.focus, t.focus);
}

using S = State;
// Start and Pause set the buttons and focus even where the state stays the same, as in the
// Finished rows. A start value resets a model that is not running but leaves the buttons alone, so
// from Finished it gives Ready with Start still disabled. Restoring the defaults changes neither
// state nor buttons.
INSTANTIATE_TEST_SUITE_P(
    StateTable, Transitions,
    ::testing::Values(Transition{S::Ready, "Start", S::Running, false, true, "Pause"},
                      Transition{S::Paused, "Start", S::Running, false, true, "Pause"},
                      Transition{S::Finished, "Start", S::Finished, false, true, "Pause"},
                      Transition{S::Running, "idle", S::Running, false, true, "none"},
                      Transition{S::Running, "Pause", S::Paused, true, false, "Start"},
                      Transition{S::Ready, "Pause", S::Ready, true, false, "Start"},
                      Transition{S::Finished, "Pause", S::Finished, true, false, "Start"},
                      Transition{S::Running, "Return", S::Ready, true, false, "Start"},
                      Transition{S::Paused, "Return", S::Ready, true, false, "Start"},
                      Transition{S::Finished, "Return", S::Ready, true, false, "Start"},
                      Transition{S::Paused, "StartField", S::Ready, true, false, "none"},
                      Transition{S::Finished, "StartField", S::Ready, false, true, "none"},
                      Transition{S::Running, "StartField", S::Running, false, true, "none"},
                      Transition{S::Paused, "RestoreDefaults", S::Paused, true, false, "none"},
                      Transition{S::Running, "RestoreDefaults", S::Running, false, true, "none"}));

// One typed value: foxes picks the field it goes to, and shown is the number expected back, in the
// start value and in the current state.
struct Clamp {
    bool foxes;
    std::int64_t typed;
    std::int64_t shown;
};

class StartFieldValues : public RunControlTest, public ::testing::WithParamInterface<Clamp> {};

TEST_P(StartFieldValues, AreClampedStoredAndResetTheModel) {
    const Clamp& c = GetParam();
    control.start();
    // Seven steps first, so StepCount 0 afterwards can only come from the reset.
    idle(7);
    control.pause();
    const std::int64_t shown =
        c.foxes ? control.applyStartFoxes(c.typed) : control.applyStartRabbits(c.typed);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(c.foxes ? model->StartFoxes : model->StartRabbits, double(c.shown));
    EXPECT_EQ(model->StepCount, 0);
    EXPECT_EQ(c.foxes ? model->CurrentFoxes : model->CurrentRabbits, double(c.shown));
}

// Foxes are held to 0 through 2000 and rabbits to 0 through 900000: 5000 foxes become 2000, and
// the lowest 32-bit number becomes 0 rabbits.
INSTANTIATE_TEST_SUITE_P(Cases, StartFieldValues,
                         ::testing::Values(Clamp{true, 5000, 2000}, Clamp{true, -5, 0},
                                           Clamp{true, 150, 150}, Clamp{false, 1000000, 900000},
                                           Clamp{false, 0, 0}, Clamp{false, -2147483648, 0}));

TEST_F(RunControlTest, StartValueWhileRunningWaitsForTheNextReset) {
    control.start();
    idle(5);
    control.applyStartRabbits(1000);
    EXPECT_EQ(state(), State::Running);
    idle(5);
    // Five passes before the new value and five after it make ten, which shows that the run was
    // not reset in between.
    EXPECT_EQ(model->StepCount, 10);
    control.returnToStart();
    EXPECT_EQ(model->CurrentRabbits, 1000);
}

TEST_F(RunControlTest, NewStartValuesNeverChangeTheCoefficients) {
    const double before[] = {model->RabbitGrowthCoef, model->PredationCoef, model->FoxGainCoef,
                             model->FoxDeathCoef};
    control.applyStartFoxes(17);
    control.applyStartRabbits(12345);
    control.restoreDefaults();
    control.returnToStart();
    const double after[] = {model->RabbitGrowthCoef, model->PredationCoef, model->FoxGainCoef,
                            model->FoxDeathCoef};
    // Compared exactly, since the coefficients must stay untouched and not merely be recomputed to
    // something close.
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after)));
}

TEST_F(RunControlTest, RestoreDefaultsTakesEffectAtTheNextReset) {
    control.applyStartFoxes(17);
    control.start();
    idle(3);
    control.pause();
    control.restoreDefaults();
    EXPECT_EQ(model->StartFoxes, 200);
    EXPECT_EQ(model->StepCount, 3);
    // The model was at rest when 17 was applied, so that value went into record 0 at once;
    // restoring the defaults leaves the record alone until the next reset.
    EXPECT_EQ(model->PopulationLog[0].foxes, 17);
    control.returnToStart();
    EXPECT_EQ(model->CurrentFoxes, 200);
}

} // namespace
