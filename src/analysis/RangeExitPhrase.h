#pragma once

#include "analysis/Phrase.h"
#include "simulation/PopulationRange.h"

// Why a run left the range, in words for a user.
Phrase rangeExitPhrase(RangeExit why);
