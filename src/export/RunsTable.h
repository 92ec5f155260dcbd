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

// A kept run as its list names it, in the language spoken: its number and name, method, step
// and start values, and every coefficient that differs from the program's own. Its numbers
// to the digits a class reads, or exactly, for its hint.
enum class LabelDigits { Readable, Exact };
std::string keptRunLabel(const KeptRun& run, LabelDigits digits = LabelDigits::Readable);
