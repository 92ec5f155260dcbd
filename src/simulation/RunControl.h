#pragma once

#include "simulation/ModelParameters.h"
#include "simulation/Population.h"
#include "simulation/RunLength.h"

#include <cstdint>
#include <optional>

// Where a run stands: at time 0 (Ready), stepping (Running), stopped on the way (Paused), or
// at its end (Finished): its planned steps taken, or out of range.
enum class RunState { Ready, Running, Paused, Finished };

// When the model advances: one step per idle pass while it runs, steered by Start, Pause,
// Return, Restore Defaults and the two start values, or one step at a time. It holds the
// model, the start values and the run length the next run from time 0 takes; whoever shows
// the controls asks it for the state.
class RunControl {
public:
    explicit RunControl(Population& population);

    RunState state() const;
    bool running() const { return running_; }

    // The program's start: the run at time 0 from the default start values and model.
    void startUp();
    // One idle pass: a step while running; the run's end stops it.
    void idlePass();
    // Up to `steps` steps while running, for a run paced to the clock; the end stops it.
    void advance(int steps);

    // Run, or go on after a pause. A run at its end stays there.
    void start();
    void pause();
    // One step, the run paused first if it goes on; a run at its end stays there.
    void step();
    // The record the step just taken by step() began from, while that step is the run's
    // newest; nothing once the run went on or began anew.
    std::optional<int> singleStepFrom() const;
    // Back to time 0 from the start values, with the model as it is now.
    void returnToStart();
    // The default start values, taken at the next return to time 0.
    void restoreDefaults();

    // A start field's value applied: clamped to its range, stored as the start value, and,
    // unless the model runs, the run begun anew from it. Returns the value the field shows.
    std::int64_t applyStartFoxes(std::int64_t fieldValue);
    std::int64_t applyStartRabbits(std::int64_t fieldValue);

    PhasePoint startValues() const { return startValues_; }
    // Start values chosen elsewhere than in the window's fields, such as a fit's, which may
    // be fractions: stored as they are and, unless the model runs, the run begun anew from
    // them, as after a start field's value.
    void setStartValues(PhasePoint start);
    const ModelParameters& model() const { return model_; }
    // Whether the model is the program's own; known once it is set, since the window asks
    // after every step.
    bool defaultModel() const { return defaultModel_; }
    // The model the next run from time 0 takes; unless the model runs, the run begins anew
    // from it at once, as after a new start value.
    void setModel(const ModelParameters& model);
    // How long a run from time 0 goes. Set, unless the model runs, the run begins anew with it,
    // as after a new model, unless the length is the same number of steps said another way.
    // Returns whether the run began anew.
    const RunLength& runLength() const { return runLength_; }
    bool setRunLength(const RunLength& length);

private:
    std::int64_t applyStartValue(std::int64_t fieldValue, std::int64_t upperBound,
                                 double& startValue);
    void beginRun();

    Population& population_;
    ModelParameters model_ = defaultParameters();
    bool defaultModel_ = true;
    PhasePoint startValues_ = DefaultStart;
    RunLength runLength_ = FullRun;
    bool running_ = false;
    std::optional<int> singleStepFrom_;
};
