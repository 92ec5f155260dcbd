#include "platform/Numbers.h"

#include <charconv>
#include <cmath>

namespace platform {

std::int64_t Round(long double value) {
    // llrintl rounds by the current mode, which the program never changes from nearest-even.
    return std::llrint(value);
}

std::string intToText(std::int64_t value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

} // namespace platform
