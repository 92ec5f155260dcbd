#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace platform {

// Formulas are evaluated with a 64-bit significand, as on the x87 unit.
static_assert(std::numeric_limits<long double>::digits == 64,
              "Veltrane's numbers need an 80-bit long double");

// Nearest integer, a tie going to the even neighbour.
std::int64_t Round(long double value);
// The same for a stored double, which converts to long double exactly, so both round
// alike; this one is a single instruction, for the table's 96000 fields.
inline std::int64_t Round(double value) {
    return std::llrint(value);
}

// Plain decimal text: a minus sign for negatives, no grouping, no padding.
std::string intToText(std::int64_t value);

} // namespace platform
