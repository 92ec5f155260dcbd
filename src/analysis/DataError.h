#pragma once

#include "analysis/Phrase.h"

#include <string>

// Why a series could not be read, and where: the place of the offending field in the text,
// or none when the file itself could not be read.
struct DataError {
    std::string file;
    // 1-based; 0 for both when the fault has no place in the text.
    int line = 0;
    int column = 0;
    // One short sentence.
    Phrase reason;

    // "FILE:LINE:COLUMN: reason", or "FILE: reason" without a place, in English, on one
    // line whatever the file's name holds.
    std::string text() const;
};
