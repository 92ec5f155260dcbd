#pragma once

#include "analysis/DataError.h"
#include "analysis/Phrase.h"

#include <QString>

// A phrase of the program's plain core in the language the program speaks, its values put
// in as they are: the data files' faults, and the reasons a figure is undefined.
QString spoken(const Phrase& phrase);

// "FILE:LINE:COLUMN: reason", or "FILE: reason" without a place, the reason spoken, on one
// line whatever the file's name holds.
QString spoken(const DataError& error);
