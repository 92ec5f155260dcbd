#pragma once

class Lab;

// Whoever shows the lab's run with controls of its own — the main window's fields and run
// buttons — is told when a command of the lab, from any window or none, moved the run or set
// its start values, and shows them itself. The lab knows nothing of it beyond this.
class LabObserver {
public:
    virtual ~LabObserver() = default;
    // The run was taken back to time 0, begun anew, or stepped once.
    virtual void runCommanded(const Lab& lab) = 0;
    // The start values the next run from time 0 takes were set.
    virtual void startValuesSet(const Lab& lab) = 0;
};
