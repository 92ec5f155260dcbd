#pragma once

#include "analysis/Sweep.h"
#include "platform/SaveTarget.h"

#include <span>
#include <string>

// A sweep's rows as a CSV table: a header line, then one line per run in grid order, every
// line ending in CR LF as the numbers table's. A line holds the run's swept values, in the
// order of the axes, then its figures: end rabbits, end foxes, min rabbits, max rabbits,
// min foxes, max foxes, measured period, drift, half-step change (both in percent) and left
// range at step. A whole count of animals is written in plain digits, 100000, as the command
// line takes it back; any other number is the shortest text that reads back to the same
// double, as std::to_chars writes it whatever the locale. A figure the run leaves undefined,
// and the step of a run that stayed in range, is an empty field.

// One number as the table writes it, `count` telling whether it counts animals.
std::string sweepNumberText(double value, bool count);

std::string sweepTableHeader(const SweepPlan& plan);
std::string sweepTableLine(const SweepPlan& plan, const SweepRow& row);

// Whether a table begins with its header: only the first of a grid's parts does, so that
// the parts' tables written in order make up the whole table.
enum class SweepTableHeader { Written, LeftOut };

// Computes the range's runs on `threads` threads and writes their lines as they come, after
// the header where it is written. The target takes the table only once it is complete
// (StreamingFile.h); standard output takes each line as it comes. Raises EInOutError when
// the file cannot be written; an existing file then keeps its contents.
void saveSweepTable(const platform::SaveTarget& target, const SweepPlan& plan, SweepRange range,
                    int threads, SweepTableHeader header = SweepTableHeader::Written);

// The table of the plan's first runs, whose figures are already worked out and given in the
// grid's order: the same lines as the computed sweep's for those runs, after the header.
// Raises EInOutError as saveSweepTable does.
void saveSweepTable(const platform::SaveTarget& target, const SweepPlan& plan,
                    std::span<const RunNumbers> numbers);
