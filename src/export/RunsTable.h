#pragma once

#include "analysis/KeptRun.h"
#include "platform/SaveTarget.h"

#include <deque>
#include <string>

// The kept runs as one CSV table in long form, a line per logged state of every run, with a
// header: run,method,step,a,b,c,d,time,rabbits,foxes. Numbers in the shortest text that
// reads back to the same double; lines end in CR LF as the numbers table's do.
std::string runsTableText(const std::deque<KeptRun>& runs);
void SaveRunsTable(const platform::SaveTarget& target, const std::deque<KeptRun>& runs);

// A run by what makes it, in the language spoken: its method, step and start values, and
// every coefficient that differs from the program's own; its numbers to the digits a class
// reads, or exactly, for a hint.
enum class LabelDigits { Readable, Exact };
std::string runDescription(const ModelParameters& parameters, PhasePoint start,
                           LabelDigits digits = LabelDigits::Readable);

// A kept run as its list names it: its number and the name given to it, then its
// description.
std::string keptRunLabel(const KeptRun& run, LabelDigits digits = LabelDigits::Readable);
