/*
 * Steers one population through its run by a running flag and a set of values waiting for the next
 * start. Setters store their value first and begin the run anew only while nothing is running, so
 * a run under way keeps what it began with. Every restart passes through beginRun(), which hands
 * model, start values and planned steps over together.
 */
#include "simulation/RunControl.h"

#include <algorithm>

RunControl::RunControl(Population& population) : population_(population) {}

RunState RunControl::state() const {
    if (running_)
        return RunState::Running;
    if (population_.stepCount() == 0)
        return RunState::Ready;
    return population_.ended() ? RunState::Finished : RunState::Paused;
}

void RunControl::startUp() {
    startValues_ = DefaultStart;
    beginRun();
}

void RunControl::idlePass() {
    advance(1);
}

void RunControl::advance(int steps) {
    if (!running_)
        return;
    // Both tests are needed: 10 steps asked and 10 taken can still have landed on the run's end.
    if (population_.advanceBy(steps) < steps || population_.ended())
        running_ = false;
}

void RunControl::setStartValues(PhasePoint start) {
    startValues_ = start;
    if (!running_)
        beginRun();
}

void RunControl::setModel(const ModelParameters& model) {
    model_ = model;
    defaultModel_ = model == defaultParameters();
    if (!running_)
        beginRun();
}

bool RunControl::setRunLength(const RunLength& length) {
    // Compared before the old length is overwritten. At a step width of 0.5, an end time of 10 and
    // a length of 20 steps both plan 20, so the run is kept.
    const bool sameSteps =
        plannedSteps(length, model_.step) == plannedSteps(runLength_, model_.step);
    runLength_ = length;
    if (running_ || sameSteps)
        return false;
    beginRun();
    return true;
}

void RunControl::start() {
    // A run at its end stays there: the next idle pass finds it so and stops.
    running_ = true;
    singleStepFrom_.reset();
}

void RunControl::step() {
    running_ = false;
    const int from = population_.stepCount();
    if (population_.advance())
        singleStepFrom_ = from;
}

std::optional<int> RunControl::singleStepFrom() const {
    // After a step from record 4 the count is 5 and 4 is returned; at any other count the stored
    // number is stale and ignored.
    if (singleStepFrom_ && population_.stepCount() == *singleStepFrom_ + 1)
        return singleStepFrom_;
    return std::nullopt;
}

void RunControl::pause() {
    running_ = false;
}

void RunControl::returnToStart() {
    beginRun();
}

void RunControl::restoreDefaults() {
    startValues_ = DefaultStart;
}

std::int64_t RunControl::applyStartFoxes(std::int64_t fieldValue) {
    return applyStartValue(fieldValue, MaxStartFoxes, startValues_.foxes);
}

std::int64_t RunControl::applyStartRabbits(std::int64_t fieldValue) {
    return applyStartValue(fieldValue, MaxStartRabbits, startValues_.rabbits);
}

std::int64_t RunControl::applyStartValue(std::int64_t value, std::int64_t upperBound,
                                         double& startValue) {
    value = std::clamp<std::int64_t>(value, 0, upperBound);
    startValue = double(value);
    // While running the new value waits for the next return to time 0.
    if (!running_)
        beginRun();
    return value;
}

void RunControl::beginRun() {
    running_ = false;
    singleStepFrom_.reset();
    // The end time is turned into steps here, with the current step width, so a changed width
    // changes the count.
    population_.start(model_, startValues_, plannedSteps(runLength_, model_.step));
}
