#pragma once

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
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

// The longest plain decimal text of a 64-bit integer: a sign and 19 digits.
constexpr int LongestDecimal = 20;

namespace detail {
// "00", "01", ... "99": two digits at a time halve the divisions.
inline constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[std::size_t(2 * i)] = char('0' + i / 10);
        pairs[std::size_t(2 * i + 1)] = char('0' + i % 10);
    }
    return pairs;
}();

// Digits of a number below 10^8, whose count the caller knows, written backwards from end.
inline void putDigitsBefore(char* end, std::uint32_t value) {
    while (value >= 100) {
        end -= 2;
        std::memcpy(end, &DigitPairs[2 * (value % 100)], 2);
        value /= 100;
    }
    if (value >= 10)
        std::memcpy(end - 2, &DigitPairs[2 * value], 2);
    else
        end[-1] = char('0' + value);
}

// 1233 / 4096 is just above log10(2), so the bit count gives the digit count or one less,
// told apart by one comparison instead of a loop; Bounds[0] is 0 so that 0 to 7 take one.
inline int digitCount(std::uint32_t value) {
    static constexpr std::uint32_t Bounds[] = {0,      10,      100,      1000,      10000,
                                               100000, 1000000, 10000000, 100000000, 1000000000};
    const int guess = (std::bit_width(value | 1) * 1233) >> 12;
    return guess + (value >= Bounds[guess]);
}
} // namespace detail

// Writes the value as intToText does at `at`, which has room for LongestDecimal
// characters, and returns the end. Inline, for the table's 96000 fields: the numbers a run
// logs stay below 10^8 and take the short way.
inline char* putDecimal(char* at, std::int64_t value) {
    std::uint64_t magnitude = std::uint64_t(value);
    if (value < 0) {
        *at++ = '-';
        magnitude = 0 - magnitude;
    }
    if (magnitude >= 100'000'000)
        return std::to_chars(at, at + LongestDecimal, magnitude).ptr;
    const auto small = std::uint32_t(magnitude);
    char* const end = at + detail::digitCount(small);
    detail::putDigitsBefore(end, small);
    return end;
}

} // namespace platform
