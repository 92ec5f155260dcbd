#include "platform/Numbers.h"

#include <cmath>

namespace platform {

std::int64_t Round(long double value) {
    // llrintl rounds by the current mode, which the program never changes from nearest-even.
    return std::llrint(value);
}

std::string intToText(std::int64_t value) {
    char digits[LongestDecimal];
    return std::string(digits, putDecimal(digits, value));
}

} // namespace platform
