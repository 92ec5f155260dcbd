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
// "00" to "99", each as the two bytes it takes in memory, first digit first.
static_assert(std::endian::native == std::endian::little, "digits are assembled in a word");
inline constexpr std::array<std::uint16_t, 100> DigitPairs = [] {
    std::array<std::uint16_t, 100> pairs{};
    for (int i = 0; i < 100; ++i)
        pairs[std::size_t(i)] = std::uint16_t(('0' + i / 10) | ('0' + i % 10) << 8);
    return pairs;
}();

// The eight digits of a number below 10^8, leading zeros included, as the eight bytes they
// take in memory. The four pairs come from divisions that do not wait for one another.
inline std::uint64_t eightDigits(std::uint32_t value) {
    const std::uint32_t high = value / 10000;
    const std::uint32_t low = value % 10000;
    return std::uint64_t(DigitPairs[high / 100]) | std::uint64_t(DigitPairs[high % 100]) << 16 |
           std::uint64_t(DigitPairs[low / 100]) << 32 | std::uint64_t(DigitPairs[low % 100]) << 48;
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
    char* const roomEnd = at + LongestDecimal;
    std::uint64_t magnitude = std::uint64_t(value);
    if (value < 0) {
        *at++ = '-';
        magnitude = 0 - magnitude;
    }
    if (magnitude >= 100'000'000)
        return std::to_chars(at, roomEnd, magnitude).ptr;
    const auto small = std::uint32_t(magnitude);
    const int count = detail::digitCount(small);
    // The leading zeros shifted out, all eight bytes are stored at once; those after the
    // digits are zeros past the end returned, within the room the caller gives.
    const std::uint64_t digits = detail::eightDigits(small) >> (8 * (8 - count));
    std::memcpy(at, &digits, sizeof digits);
    return at + count;
}

} // namespace platform
