/*
 * Carries a run from its start values to its end: each step is computed from the newest record,
 * tested against the range, logged, and then told to the observers. Once the run is full or has
 * left the range, advancing does nothing until start is called again.
 */
#include "simulation/Population.h"

#include "simulation/RunObserver.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// calloc's memory holds the log's records, all zero, without writing to its pages.
PopulationLog* zeroedLog() {
    void* storage = std::calloc(1, sizeof(PopulationLog));
    if (!storage)
        throw std::bad_alloc();
    return static_cast<PopulationLog*>(storage);
}

} // namespace

// Memory from calloc has to go back through free, not delete.
void Population::FreeLog::operator()(PopulationLog* log) const noexcept {
    std::free(log);
}

// Members are initialised in the order they are declared, so parameters_ is ready when makeMethod
// reads it.
Population::Population()
    : log_(zeroedLog()), parameters_(defaultParameters()), method_(makeMethod(parameters_)) {}

void Population::start(const ModelParameters& parameters, PhasePoint startValues,
                       int plannedSteps) {
    // Told before anything is reset, so that observers can still read the run being dropped. A run
    // without a step, or one already ended, is not reported.
    if (stepCount_ > 0 && !ended())
        for (RunObserver* observer : observers_)
            observer->runAbandoned(*this);
    parameters_ = parameters;
    // A new method also drops state kept between steps, such as the adaptive method's last rate.
    method_ = makeMethod(parameters);
    stepCount_ = 0;
    // Keeps later indices inside the log: 0 becomes 1, and 50000 becomes 32000.
    plannedSteps_ = std::clamp(plannedSteps, 1, MaxStepCount);
    leftRangeAt_.reset();
    rangeExit_.reset();
    (*log_)[0] = {0, startValues.rabbits, startValues.foxes};
    for (RunObserver* observer : observers_)
        observer->runStarted(*this);
}

bool Population::advance() {
    return advanceBy(1) == 1;
}

int Population::advanceBy(int steps) {
    // The method is found once; the steps then call it directly.
    return std::visit(
        [this, steps](auto& method) {
            int taken = 0;
            // Zero or negative steps compute nothing; asking for 10 with 3 left returns 3.
            while (taken < steps && stepWith(method))
                ++taken;
            return taken;
        },
        method_);
}

template <typename Method> bool Population::stepWith(Method& method) {
    if (ended())
        return false;
    const PopulationRecord& from = newest();
    const PhasePoint next = method.advance({from.rabbits, from.foxes});
    if (!inRangeOf(method, next)) {
        // stepCount_ stays put: with newest record 41, this holds 42. Setting it makes ended()
        // true before the observers hear of it.
        leftRangeAt_ = stepCount_ + 1;
        rangeExit_ = rangeExitOf(method, next);
        tellEnded();
        return false;
    }
    ++stepCount_;
    // Multiplying the step count, rather than adding the width each time, keeps rounding errors
    // from piling up.
    const double time = double((long double)stepCount_ * parameters_.step);
    (*log_)[std::size_t(stepCount_)] = {time, next.rabbits, next.foxes};
    for (RunObserver* observer : observers_)
        observer->stepLogged(*this);
    // The last planned step is thus told twice, as logged and then as ended.
    if (full())
        tellEnded();
    return true;
}

void Population::tellEnded() {
    for (RunObserver* observer : observers_)
        observer->runEnded(*this);
}

std::optional<std::int64_t> Population::internalSteps() const {
    // Without the leading ::, the name would find this member instead of the free function.
    return ::internalSteps(method_);
}

void Population::addObserver(RunObserver& observer) {
    // The pointer is not owned: an observer must be removed before it is destroyed.
    observers_.push_back(&observer);
}

void Population::removeObserver(RunObserver& observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer),
                     observers_.end());
}

void advance(Population& population, int steps) {
    population.advanceBy(steps);
}
