/*
 * Reads a number from left to right: spaces, at most one sign, then a prefix that decides between
 * hexadecimal and decimal. The two readings part at the limits: eight significant hexadecimal
 * digits may set the sign bit and wrap, while a decimal number out of range is refused. Both
 * refuse an empty run of digits and any foreign character, so a trailing space makes the text no
 * number.
 */
#include "IntValueReference.h"

#include <array>

namespace {

constexpr std::int64_t TwoTo32 = std::int64_t(1) << 32;

bool isDecimalDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

std::optional<int> hexDigit(char16_t c) {
    if (isDecimalDigit(c))
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return std::nullopt;
}

// The value wrapped into 32 bits and read as signed.
std::int32_t wrapped(std::int64_t value) {
    // The remainder takes the sign of the value, so a negative one is lifted into 0 to 2^32 - 1:
    // -1 becomes 4294967295, which the last step turns back into -1.
    std::int64_t low = value % TwoTo32;
    if (low < 0)
        low += TwoTo32;
    return low >= TwoTo32 / 2 ? std::int32_t(low - TwoTo32) : std::int32_t(low);
}

// A hexadecimal number is a 32-bit pattern; a minus before it negates the signed reading,
// wrapping as 32-bit arithmetic does.
std::optional<std::int32_t> hexValue(std::u16string_view digits, bool minus) {
    if (digits.empty())
        return std::nullopt;
    std::int64_t pattern = 0;
    for (const char16_t c : digits) {
        const std::optional<int> digit = hexDigit(c);
        if (!digit)
            return std::nullopt;
        pattern = pattern * 16 + *digit;
        // Checked after every digit, so the pattern cannot overflow 64 bits however long the text
        // is; leading zeros do no harm.
        if (pattern >= TwoTo32)
            return std::nullopt;
    }
    // "-$FFFFFFFF" reads as -1 and gives 1; "-$80000000" negates to 2147483648, which wraps back
    // to -2147483648.
    const std::int64_t signedReading = wrapped(pattern);
    return wrapped(minus ? -signedReading : signedReading);
}

std::optional<std::int32_t> decimalValue(std::u16string_view digits, bool minus) {
    if (digits.empty())
        return std::nullopt;
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
    const __int128 limit = minus ? __int128(2147483648) : __int128(2147483647);
    __int128 magnitude = 0;
    for (const char16_t c : digits) {
        if (!isDecimalDigit(c))
            return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return std::int32_t(minus ? -magnitude : magnitude);
}

} // namespace

std::optional<std::int32_t> referenceInt32(std::u16string_view text) {
    std::size_t start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    bool minus = false;
    if (start < text.size() && (text[start] == u'+' || text[start] == u'-')) {
        minus = text[start] == u'-';
        ++start;
    }
    const std::u16string_view number = text.substr(start);
    // Tried before the decimal reading, which would stop at the "x" of "0x10".
    constexpr std::array<std::u16string_view, 5> hexPrefixes{u"0x", u"0X", u"$", u"x", u"X"};
    // A matching prefix settles the reading: "0x" alone is no number, not the decimal 0.
    for (const std::u16string_view prefix : hexPrefixes) {
        if (number.starts_with(prefix))
            return hexValue(number.substr(prefix.size()), minus);
    }
    return decimalValue(number, minus);
}
