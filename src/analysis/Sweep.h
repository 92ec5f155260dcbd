#pragma once

#include "analysis/RunNumbers.h"
#include "analysis/SweepPlan.h"

#include <cstdint>
#include <functional>
#include <stop_token>

// Running a sweep's runs on worker threads. A run is pure arithmetic on its own values, so
// the workers share nothing but the order in which the rows come out: they take the runs in
// small blocks of consecutive indices, and the calling thread hands the rows on in index
// order while later blocks compute. Workers stay at most a fixed number of blocks ahead of
// the rows handed on, so memory stays the same however many runs there are.

// One run of the grid: its index, its values and its figures.
struct SweepRow {
    std::int64_t index = 0;
    SweepPoint point;
    RunNumbers numbers;
};

// Consecutive grid indices: first, first + 1, …, first + count − 1.
struct SweepRange {
    std::int64_t first = 0;
    std::int64_t count = 0;

    bool operator==(const SweepRange&) const = default;
};

// The part-th of `parts` contiguous parts of runCount runs (part from 1 to parts), their
// sizes differing by one at most: the parts in order make up the whole grid.
SweepRange sweepPart(std::int64_t runCount, std::int64_t part, std::int64_t parts);

struct SweepCallbacks {
    // Each row, in index order, on the thread that called runSweep.
    std::function<void(const SweepRow&)> row;
    // Every row computed so far has been handed on and the next is still being computed:
    // the moment to show progress, or to pass the rows on. Given the rows handed on so far;
    // may be empty.
    std::function<void(std::int64_t rowsDone)> caughtUp = {};
};

// Computes the plan's runs of the range on `threads` worker threads (at least one) and hands
// their rows on in order. Stops early, without another row, once `stop` is requested.
// Returns the number of rows handed on. What a callback or a worker raises stops the
// workers and is raised again here.
std::int64_t runSweep(const SweepPlan& plan, SweepRange range, int threads,
                      const SweepCallbacks& callbacks, std::stop_token stop = {});
