#pragma once

#include "graph/AxisRange.h"
#include "graph/ObservedData.h"

#include <string>

// What the Explorer's pictures call the two populations: the program's rabbits and foxes,
// or, with data shown, the data's words for their counts ("hares", "lynx") and the unit they
// count in, since the runs are then read as the data's counts.

// The rabbits' scale: "Rabbits", or "Rabbits (x 1000)" where its ticks count thousands; with
// data, "Hares (thousands of pelts)", "Hares (x 1000, thousands of pelts)".
std::string rabbitScaleTitle(const AxisRange& rabbits, const ObservedData* data);
// The foxes' scale: "Foxes"; with data, "Lynx (thousands of pelts)".
std::string foxScaleTitle(const ObservedData* data);
