#pragma once

#include "analysis/DataSeries.h"

#include <span>
#include <string_view>

// The series the program carries within itself, each also installed as a CSV file beside the
// program's other data (share/veltrane/).
struct BuiltInSeries {
    // The command line's name for it.
    std::string_view key;
    // The name shown for it.
    std::string_view name;
    // Its CSV text, built into the program from data/.
    std::string_view text;
    // What its description says its counts are and count in, which the pictures name them
    // by: "hares" and "lynx", in "thousands of pelts".
    std::string_view rabbitsName;
    std::string_view foxesName;
    std::string_view countUnit;

    // The series read from its text, with its description's words.
    DataSeries series() const;
};

// Every built-in series, in the order offered.
std::span<const BuiltInSeries> builtInSeries();

// The built-in series with the key, or nothing.
const BuiltInSeries* builtInSeriesKeyed(std::string_view key);
