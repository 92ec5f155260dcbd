#pragma once

#include <functional>
#include <string>

// Runs a piece of a test in a forked child, so it can drop privileges or limit file sizes
// without touching the test process. Gives what the piece returned, or a line saying how
// the child failed.
struct ChildLimits {
    // Run as the unprivileged user "nobody" (root may write any file).
    bool unprivileged = false;
    // Largest file the child may write, in bytes; 0 for no limit.
    long fileSizeLimit = 0;
    // Seconds after which a child that still runs is ended, so that a piece that hangs
    // fails instead of holding up the tests; 0 for no limit.
    unsigned timeLimit = 0;
};

// Applies the limits to the calling process: a forked child, before it runs its piece or a
// program.
void applyChildLimits(const ChildLimits& limits);

std::string runInChild(const ChildLimits& limits, const std::function<std::string()>& piece);
