#pragma once

#include "analysis/DataSeries.h"
#include "graph/ObservedData.h"

#include <memory>

// A series as the pictures show it over the runs: its points in the model's time, its words
// in the language spoken as the canvas writes them, each cleaned of control characters and
// shortened to a label's length. Made once per series; the pictures share it.
std::shared_ptr<const ObservedData> observedSeries(const DataSeries& series);
