#pragma once

#include "simulation/Population.h"

#include <cstdint>

// The run buttons as run control sees them: which of Start and Pause is enabled, and
// which one has the keyboard focus.
class RunButtons {
public:
    virtual ~RunButtons() = default;
    virtual void setStartEnabled(bool enabled) = 0;
    virtual void setPauseEnabled(bool enabled) = 0;
    virtual void focusStart() = 0;
    virtual void focusPause() = 0;
};

// When the model advances: one step per idle pass while it runs, steered by Start, Pause,
// Return, Restore Defaults and the two start-value fields.
class RunControl {
public:
    RunControl(Population& population, RunButtons& buttons);

    // One idle pass: a step while running; the first pass also focuses Start.
    void ApplicationIdle();
    // Whether idle passes are wanted at all. When false the program waits for input.
    bool wantsIdle() const { return population_.Running || !FirstIdleDone; }

    void start();
    void pause();
    void returnToStart();
    void restoreDefaults();

    // A start field's value applied: clamped to its range, stored as the start value, and,
    // unless the model runs, the model reset to it. Returns the value the field shows.
    std::int64_t applyStartFoxes(std::int64_t fieldValue);
    std::int64_t applyStartRabbits(std::int64_t fieldValue);

    bool FirstIdleDone = false;

private:
    std::int64_t applyStartValue(std::int64_t fieldValue, std::int64_t upperBound,
                                 double& startValue);

    Population& population_;
    RunButtons& buttons_;
};
