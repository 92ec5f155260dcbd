#include "export/ReadableNumber.h"

#include "export/FigureText.h"

#include <charconv>
#include <cmath>

namespace {

constexpr int Significant = 4;
// The standard error's significant digits, which fix the value's last decimal place.
constexpr int ErrorSignificant = 3;
constexpr double SmallestPlain = 1e-4;
constexpr double LargestPlain = 1e6;
constexpr int MostPlainDecimals = 8;
// From ten thousand up to LargestPlain a value reads in plain digits, as a class writes a
// carrying capacity of 850000 rabbits, rather than 8.5e+05.
constexpr double FirstPlainWhole = 1e4;
constexpr double SmallestPlainCount = 1e-3;
constexpr double FirstWholeCount = 1000;
// Past a thousand million million a count's digits say nothing a class reads: 1e+300.
constexpr double LastWholeCount = 1e15;
constexpr int ShareDecimals = 4;
constexpr const char* Dash = "\u2014";

std::string written(double value, std::chars_format format, int precision) {
    char text[400];
    return std::string(text, std::to_chars(text, text + sizeof text, value, format, precision).ptr);
}

// The power of ten of the first digit a value is written with to `precision` digits after
// the point in scientific notation, after its rounding: 9.996e-5 to two is 1.00e-04.
int writtenExponent(double value, int precision) {
    const std::string text = written(value, std::chars_format::scientific, precision);
    int exponent = 0;
    const std::size_t e = text.find('e');
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                    exponent);
    return exponent;
}

// The value in scientific notation with its last digit at 10^place; one digit at least.
std::string scientificTo(double value, int place) {
    if (value == 0)
        return "0";
    // Seventeen digits are every digit a double has: its own first digit's power.
    int precision = std::max(0, writtenExponent(value, 16) - place);
    // Rounding up to the next power of ten moves the first digit, and with it the last.
    if (writtenExponent(value, precision) - precision > place)
        ++precision;
    return written(value, std::chars_format::scientific, precision);
}

// The value in plain decimals with its last digit at 10^place, a place from 1e-8 up: whole
// places round to that many tens, hundreds, …
std::string plainTo(double value, int place) {
    if (place <= 0)
        return written(value, std::chars_format::fixed, -place);
    const long double unit = std::pow(10.0L, place);
    return roundedText(std::nearbyint(value / unit) * unit);
}

} // namespace

std::string readableNumber(double value) {
    if (!std::isfinite(value))
        return Dash;
    if (std::fabs(value) >= FirstPlainWhole && std::fabs(value) < LargestPlain)
        return plainTo(value, writtenExponent(value, Significant - 1) - (Significant - 1));
    // -0 is the 0 it is, shown without a sign.
    return written(value + 0.0, std::chars_format::general, Significant);
}

std::string readableCount(double value) {
    if (!std::isfinite(value))
        return Dash;
    if (value == 0)
        return "0";
    if (std::fabs(value) < SmallestPlainCount || std::fabs(value) >= LastWholeCount)
        return readableNumber(value);
    if (std::fabs(value) >= FirstWholeCount)
        return roundedText(value);
    return timeText(value);
}

std::string readableFitted(const FittedValue& fitted) {
    const double value = fitted.value + 0.0;
    const double error = fitted.standardError + 0.0;
    if (!std::isfinite(value))
        return std::string(Dash) + " \u00b1 " +
               (std::isfinite(error) ? readableNumber(error) : Dash);
    if (!std::isfinite(error))
        return readableNumber(value) + " \u00b1 " + Dash;
    if (error == 0)
        return readableNumber(value) + " \u00b1 0";
    const int place = writtenExponent(error, ErrorSignificant - 1) - (ErrorSignificant - 1);
    const double larger = std::max(std::fabs(value), error);
    if (larger >= SmallestPlain && larger < LargestPlain && place >= -MostPlainDecimals)
        return plainTo(value, place) + " \u00b1 " + plainTo(error, place);
    return scientificTo(value, place) + " \u00b1 " +
           written(error, std::chars_format::scientific, ErrorSignificant - 1);
}

std::string readableShare(double value) {
    if (!std::isfinite(value))
        return Dash;
    return written(value + 0.0, std::chars_format::fixed, ShareDecimals);
}
