#pragma once

#include "analysis/Sweep.h"
#include "analysis/SweepPlan.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

struct CommandLineRequest;

// The command line's sweep: --sweep NAME=[log:]FROM:TO:COUNT for each axis, --sweep-table
// FILE for its rows, --threads N and --shard K/N. Each reader raises UsageError, naming the
// option as typed, for a value it does not take.

// Which of a grid's contiguous parts to compute: part K of N.
struct SweepShard {
    std::int64_t part = 1;
    std::int64_t parts = 1;
};

// The most threads a sweep takes: far more than any machine's cores.
inline constexpr int MostSweepThreads = 1024;

// An axis, given the axes before it: a name none of them sweeps, and a grid of them all that
// stays within MostSweepRuns.
SweepAxis sweepAxisOption(const QString& typed, const QByteArray& value,
                          const std::vector<SweepAxis>& before);
SweepShard sweepShardOption(const QString& typed, const QByteArray& value);
int sweepThreadsOption(const QString& typed, const QByteArray& value);

// The sweep options taken together: a sweep needs its table and the table its sweep; the
// threads and the part belong to a sweep; and a sweep, which runs instead of the single run,
// takes none of the single run's files or its summary.
void checkSweepOptions(const CommandLineRequest& request);

// The sweep a checked request asks for: its plan, the part of its grid and whether it is the
// first, and its threads, one per core where it names none.
SweepPlan sweepPlanOf(const CommandLineRequest& request);
SweepRange sweepRangeOf(const CommandLineRequest& request);
bool isFirstSweepPart(const CommandLineRequest& request);
int sweepThreadsOf(const CommandLineRequest& request);
