#include "export/FigureText.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Beyond ±2^63 a long double is a whole number already.
constexpr long double Int64Limit = 9223372036854775808.0L;

// Every decimal digit of a long double's whole part: up to 4933 of them.
constexpr int LongestLongDoubleDigits = std::numeric_limits<long double>::max_exponent10 + 2;

// The magnitude rounded half to even, in plain decimal digits, exactly at any size.
std::string wholeDigits(long double magnitude) {
    if (magnitude < Int64Limit)
        return platform::intToText(platform::Round(magnitude));
    std::string digits(LongestLongDoubleDigits, '0');
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude,
                                       std::chars_format::fixed, 0);
    digits.resize(std::size_t(written.ptr - digits.data()));
    return digits;
}

// Written by to_chars, which no locale touches, for a value below 1000, then without the
// zeros that end its decimals.
std::string fixedText(long double value, int decimals) {
    std::string shown(std::size_t(decimals) + 8, '0');
    const auto written = std::to_chars(shown.data(), shown.data() + shown.size(), value,
                                       std::chars_format::fixed, decimals);
    shown.resize(std::size_t(written.ptr - shown.data()));
    if (shown.find('.') != std::string::npos) {
        shown.erase(shown.find_last_not_of('0') + 1);
        if (shown.back() == '.')
            shown.pop_back();
    }
    return shown;
}

} // namespace

std::string roundedText(long double value) {
    return platform::wholeNumberText(value);
}

std::string timeText(long double value) {
    constexpr int Significant = 4;
    constexpr long double FirstWhole = 1000;
    if (!(std::fabs(value) < FirstWhole) || value == 0)
        return roundedText(value);
    // The power of ten of its first digit.
    const int exponent = int(std::floor(std::log10(std::fabs(value))));
    return fixedText(value, Significant - 1 - exponent);
}

std::string percentText(long double ratio) {
    const long double hundredths = ratio * 10000;
    const bool below =
        std::fabs(hundredths) < Int64Limit ? platform::Round(hundredths) < 0 : hundredths < 0;
    std::string digits = wholeDigits(std::fabs(hundredths));
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    digits.insert(digits.size() - 2, 1, '.');
    return (below ? "-" : "+") + digits + " %";
}

std::string driftText(const RunFigure& drift) {
    return drift.value ? percentText(*drift.value) : std::string();
}

std::string periodText(const RunFigure& period) {
    return period.value ? timeText(*period.value) : std::string();
}

std::string changeText(const RunFigure& change) {
    if (!change.value)
        return {};
    const double percent = double(*change.value * 100);
    if (percent == 0)
        return "0 %";
    char text[64];
    // Written by to_chars, which no locale touches: "3.5e-11", a point for the decimals.
    const auto written =
        percent < 1e-3
            ? std::to_chars(text, text + sizeof text, percent, std::chars_format::scientific, 1)
            : std::to_chars(text, text + sizeof text, percent, std::chars_format::fixed,
                            std::max(0, 1 - int(std::floor(std::log10(percent)))));
    return std::string(text, written.ptr) + " %";
}

std::string textOrDash(const std::string& text) {
    return text.empty() ? "\u2014" : text;
}
