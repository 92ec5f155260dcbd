#pragma once

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Formulas are evaluated with a 64-bit significand, as on the x87 unit.
static_assert(std::numeric_limits<long double>::digits == 64,
              "Veltrane's numbers need an 80-bit long double");

// Nearest integer, a tie going to the even neighbour: the x87 unit's own store of an
// integer under the program's rounding mode, which is never changed from nearest-even,
// and what the C library's llrintl does, without the call, for the pictures' every point.
inline std::int64_t Round(long double value) {
    std::int64_t rounded;
    asm("fistpll %0" : "=m"(rounded) : "t"(value) : "st");
    return rounded;
}
// The same for a stored double, which converts to long double exactly, so both round
// alike; this one is a single instruction, for the table's 96000 fields.
inline std::int64_t Round(double value) {
    return std::llrint(value);
}

// Plain decimal text: a minus sign for negatives, no grouping, no padding.
std::string intToText(std::int64_t value);

// A value rounded half to even as a whole number in plain decimal, whatever its size: within
// the 64-bit range as intToText writes it, beyond it as the double's whole decimal value,
// never wrapped or clamped. A value that is no number has no such text; callers keep such
// values out.
std::string wholeNumberText(long double value);
// The longest such text of a double: a sign and 309 digits.
constexpr int LongestWholeNumber = 310;
// Writes the same at `at`, which has room for LongestWholeNumber characters, returning
// the end; the common values take putDecimal's short way.
char* putWholeNumber(char* at, double value);

// A number typed in plain or scientific notation with "." as its decimal point, the whole
// text and nothing else, whatever the locale: "0.5", "6.7e-05", "-3". Nothing for any other
// text; "inf" and "nan" read as the values they name.
std::optional<double> readNumber(std::string_view text);

// The shortest text that reads back to the same double, as std::to_chars writes it:
// locale-free, "." for the decimal point, "1e-10" rather than "0.0000000001".
std::string shortestText(double value);

// The longest plain decimal text of a 64-bit integer: a sign and 19 digits.
constexpr int LongestDecimal = 20;

namespace detail {
// "0000" to "9999", each as the four bytes it takes in memory, first digit first: 40 KB that
// turn a number below 10^8 into text with one division and two look-ups.
static_assert(std::endian::native == std::endian::little, "digits are assembled in a word");
inline constexpr std::array<std::uint32_t, 10000> DigitQuads = [] {
    std::array<std::uint32_t, 10000> quads{};
    for (std::uint32_t i = 0; i < 10000; ++i)
        quads[i] = ('0' + i / 1000) | ('0' + i / 100 % 10) << 8 | ('0' + i / 10 % 10) << 16 |
                   ('0' + i % 10) << 24;
    return quads;
}();

// The eight digits of a number below 10^8, leading zeros included, as the eight bytes they
// take in memory.
inline std::uint64_t eightDigits(std::uint32_t value) {
    return DigitQuads[value / 10000] | std::uint64_t(DigitQuads[value % 10000]) << 32;
}

// How many of those eight digits are leading zeros, the last digit never counted, so that
// zero keeps its one digit: the first byte that is not '0' tells.
inline int leadingZeros(std::uint64_t digits) {
    const std::uint64_t notZero = digits ^ 0x30303030'30303030;
    return notZero == 0 ? 7 : std::countr_zero(notZero) / 8;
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
    const std::uint64_t digits = detail::eightDigits(std::uint32_t(magnitude));
    const int leading = detail::leadingZeros(digits);
    // The leading zeros shifted out, all eight bytes are stored at once; those after the
    // digits are zeros past the end returned, within the room the caller gives.
    const std::uint64_t shifted = digits >> (8 * leading);
    std::memcpy(at, &shifted, sizeof shifted);
    return at + 8 - leading;
}

} // namespace platform
