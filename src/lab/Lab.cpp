/*
 * Carries each command to the run control, which works on the lab's one population, and then tells
 * the lab's observers, in the order they were added, if it moved the run. Observers are held as
 * bare pointers and never taken out, so each must outlive the lab's last command.
 */
#include "lab/Lab.h"

#include "lab/LabObserver.h"
#include "lab/SessionHost.h"

Lab::Lab() : runControl_(population_) {
    population_.addObserver(archive_);
    runControl_.startUp();
    // Taken last, from the state just set up, so that later work is compared with an untouched
    // lab.
    savedWork_ = labWorkOf(*this);
}

void Lab::addObserver(LabObserver& observer) {
    observers_.push_back(&observer);
}

void Lab::addRunObserver(RunObserver& observer) {
    population_.addObserver(observer);
}

// A run that goes on keeps its state, and the new values wait: only a run begun anew is a
// run commanded.
void Lab::setModel(const ModelParameters& model) {
    runControl_.setModel(model);
    if (!runControl_.running())
        tellRunCommanded();
}

void Lab::setStartValues(PhasePoint start) {
    runControl_.setStartValues(start);
    // Told even while the run goes on, since the values are set either way.
    for (LabObserver* observer : observers_)
        observer->startValuesSet(*this);
    if (!runControl_.running())
        tellRunCommanded();
}

void Lab::setRunLength(const RunLength& length) {
    if (runControl_.setRunLength(length))
        tellRunCommanded();
}

void Lab::returnToStart() {
    runControl_.returnToStart();
    tellRunCommanded();
}

void Lab::stepOnce() {
    runControl_.step();
    tellRunCommanded();
}

void Lab::runNow() {
    archive_.keep(keptRunNow(runControl_.model(), runControl_.startValues(),
                             plannedSteps(runControl_.runLength(), runControl_.model().step)));
}

void Lab::tellRunCommanded() const {
    for (LabObserver* observer : observers_)
        observer->runCommanded(*this);
}
