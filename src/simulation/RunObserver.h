#pragma once

class Population;

// Whoever shows a run — the window's read-outs and graph, the picture the command line
// saves — is told when the run starts again from time 0 and when it logs a step, and draws
// what it shows itself. The model knows nothing of them beyond this.
class RunObserver {
public:
    virtual ~RunObserver() = default;
    // Record 0 was written anew: the run is back at time 0.
    virtual void runStarted(const Population& population) = 0;
    // The newest record, population.stepCount(), was appended.
    virtual void stepLogged(const Population& population) = 0;
    // The run came to its end: its log is full, or its next state left the range.
    virtual void runEnded(const Population&) {}
    // The run, at least one step long and not at its end, is about to start again from
    // time 0: its records are still there to be read.
    virtual void runAbandoned(const Population&) {}
};
