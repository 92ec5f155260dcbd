/*
 * Decides when the model steps and keeps the Start and Pause buttons in line with the user's
 * commands. An idle pass takes a step while Running is set; the button handlers set or clear that
 * flag and leave one button enabled and focused. Both start-value fields share one clamping
 * routine.
 */
#include "simulation/RunControl.h"

RunControl::RunControl(Population& population, RunButtons& buttons)
    : population_(population), buttons_(buttons) {}

void RunControl::ApplicationIdle() {
    if (population_.Running)
        population_.AdvanceOneStep();
    if (!FirstIdleDone) {
        FirstIdleDone = true;
        buttons_.focusStart();
    }
}

void RunControl::start() {
    // A full log stays full: Start then only swaps the buttons.
    if (population_.StepCount < MaxStepCount)
        population_.Running = true;
    // Pause is enabled before it takes the focus, and Start is disabled last, so the focus does
    // not rest on a disabled button. The other handlers keep the same order.
    buttons_.setPauseEnabled(true);
    buttons_.focusPause();
    buttons_.setStartEnabled(false);
}

void RunControl::pause() {
    population_.Running = false;
    buttons_.setStartEnabled(true);
    buttons_.focusStart();
    buttons_.setPauseEnabled(false);
}

void RunControl::returnToStart() {
    population_.ResetSimulation();
    buttons_.setStartEnabled(true);
    buttons_.focusStart();
    buttons_.setPauseEnabled(false);
}

// The current populations and the log stay as they are until the next reset.
void RunControl::restoreDefaults() {
    population_.setStartValuesToDefaults();
}

std::int64_t RunControl::applyStartFoxes(std::int64_t fieldValue) {
    return applyStartValue(fieldValue, Population::MaxStartFoxes, population_.StartFoxes);
}

std::int64_t RunControl::applyStartRabbits(std::int64_t fieldValue) {
    return applyStartValue(fieldValue, Population::MaxStartRabbits, population_.StartRabbits);
}

std::int64_t RunControl::applyStartValue(std::int64_t value, std::int64_t upperBound,
                                         double& startValue) {
    // For foxes, 2500 becomes 2000 and −3 becomes 0.
    if (value > upperBound)
        value = upperBound;
    if (value < 0)
        value = 0;
    startValue = double(value);
    // While running the new value waits for the next reset; the coefficients never change.
    if (!population_.Running)
        population_.ResetSimulation();
    return value;
}
