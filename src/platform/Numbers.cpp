/*
 * Converts numbers to text and back independently of the locale, with whole numbers inside the
 * 64-bit range taking the integer path and larger ones written from the double.
 */
#include "platform/Numbers.h"

#include <cmath>

namespace platform {

std::string intToText(std::int64_t value) {
    char digits[LongestDecimal];
    return std::string(digits, putDecimal(digits, value));
}

namespace {

// Beyond ±2^63 a double is a whole number already, and every one rounds to itself.
constexpr long double Int64Limit = 9223372036854775808.0L;

} // namespace

std::string wholeNumberText(long double value) {
    // The comparison is strict because 2^63 itself is one more than the largest std::int64_t.
    if (std::fabs(value) < Int64Limit)
        return intToText(Round(value));
    char text[LongestWholeNumber + 1];
    return std::string(text, putWholeNumber(text, double(value)));
}

char* putWholeNumber(char* at, double value) {
    if (std::fabs(value) < double(Int64Limit))
        return putDecimal(at, Round(value));
    // With no decimals asked for, fixed notation writes all the digits and no point or exponent.
    return std::to_chars(at, at + LongestWholeNumber, value, std::chars_format::fixed, 0).ptr;
}

std::optional<double> readNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so "5 mm" ends early and is refused.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string shortestText(double value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

} // namespace platform
