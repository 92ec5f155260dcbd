#pragma once

#include "support/ChildProcess.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Runs a piece of a test in a forked child that this process traces, and makes chosen system
// calls of the piece go wrong, as a crash, a failing disk or a user would: the child is killed
// as it enters a call, or a call fails with EIO without being made, or the child is sent a
// signal that asks it to end (hang-up, interrupt, terminate) as it enters the call, which the
// call then makes. The calls are counted from the start of the piece.
enum class SyscallFault { None, Kill, FailWithEIO, HangUp, Interrupt, Terminate };

// Decides what happens to the piece's call number `index` (from 0), of system call `number`.
using SyscallFaultPlan = std::function<SyscallFault(std::size_t index, long number)>;

struct TracedRun {
    // False when the system lets no process be traced here.
    bool traced = false;
    // The system call numbers the piece entered, the one it was killed at included.
    std::vector<long> calls;
    bool killed = false;
    // The signal that ended the child, other than the kill of a Kill fault; 0 when none did.
    int endedBy = 0;
    // What the piece returned, or how the child failed.
    std::string result;
};

TracedRun runTraced(const ChildLimits& limits, const std::function<std::string()>& piece,
                    const SyscallFaultPlan& plan);
