// Numbers to the digits a class reads: the cases a class meets written out, and each rule
// checked over many values against the C library's printf, which rounds its own way.
#include "export/ReadableNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

std::string printed(const char* format, int precision, double value) {
    char text[512];
    std::snprintf(text, sizeof text, format, precision, value);
    return text;
}

std::string withoutTrailingZeros(std::string text) {
    if (text.find('.') == std::string::npos)
        return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

TEST(ReadableNumber, FourSignificantDigits) {
    EXPECT_EQ(readableNumber(6.666666666666667e-05), "6.667e-05");
    EXPECT_EQ(readableNumber(0.00075), "0.00075");
    EXPECT_EQ(readableNumber(5), "5");
    EXPECT_EQ(readableNumber(1e-10), "1e-10");
    EXPECT_EQ(readableNumber(NaN), "\u2014");
    EXPECT_EQ(readableNumber(-0.0), "0");
    for (double value = 1e-12; value < 1e12; value *= 1.37) {
        if (value < 1e4 || value >= 1e6) {
            EXPECT_EQ(readableNumber(value), printed("%.*g", 4, value)) << value;
        }
    }
    // From ten thousand to a million, in plain digits, four of them significant.
    const struct {
        double value;
        const char* shown;
    } plain[] = {{850000, "850000"}, {123456, "123500"}, {-300000, "-300000"},
                 {10000, "10000"},   {999999, "1000000"}, {1e6, "1e+06"}};
    for (const auto& c : plain)
        EXPECT_EQ(readableNumber(c.value), c.shown) << c.value;
}

TEST(ReadableNumber, CountsAreWholeFromAThousandOnAndZeroHasNoSign) {
    const struct {
        double count;
        const char* shown;
    } cases[] = {{90000, "90000"},
                 {123456.7, "123457"},
                 {999.96, "1000"},
                 {34.60242465001503, "34.6"},
                 {5.844506139677892, "5.845"},
                 {0.5, "0.5"},
                 {0.0125, "0.0125"},
                 {0, "0"},
                 {-0.0, "0"},
                 {999999999999999, "999999999999999"},
                 {1e15, "1e+15"},
                 {1e300, "1e+300"},
                 {NaN, "\u2014"}};
    for (const auto& c : cases)
        EXPECT_EQ(readableCount(c.count), c.shown) << c.count;
    for (double count = 1.234567e-40; count < 1e-3; count *= 3.1)
        EXPECT_EQ(readableCount(count), printed("%.*g", 4, count)) << count;
    for (double count = 1e-3; count < 999; count *= 1.29) {
        const int decimals = 3 - int(std::floor(std::log10(count)));
        EXPECT_EQ(readableCount(count), withoutTrailingZeros(printed("%.*f", decimals, count)))
            << count;
    }
}

TEST(ReadableNumber, AFittedValueHasTheDigitsItsErrorSupports) {
    const struct {
        FittedValue fitted;
        const char* shown;
    } cases[] = {
        // The lynx and hare fit's a, b and start rabbits.
        {{0.540158991496955, 0.05948867214819271}, "0.5402 \u00b1 0.0595"},
        {{0.027165357181665996, 0.0038430442779221067}, "0.02717 \u00b1 0.00384"},
        {{34.60242465001503, 2.9294081631362174}, "34.60 \u00b1 2.93"},
        // An error that rounds up to the next power of ten moves the place with it.
        {{0.5, 0.09996}, "0.500 \u00b1 0.100"},
        // Errors of tens: the value to the tens.
        {{12346, 1534}, "12350 \u00b1 1530"},
        {{0.002, 15.3}, "0.0 \u00b1 15.3"},
        // Small and large values in scientific notation, a value that rounds up to the next
        // power of ten keeping its last place.
        {{6.666666666666667e-05, 1.234e-10}, "6.6666667e-05 \u00b1 1.23e-10"},
        {{9.9999999996e-5, 1e-9}, "1.0000000e-04 \u00b1 1.00e-09"},
        {{2e6, 3e4}, "2.0000e+06 \u00b1 3.00e+04"},
        // Undetermined, held fixed, or no value.
        {{0.540158991496955, NaN}, "0.5402 \u00b1 \u2014"},
        {{30, 0}, "30 \u00b1 0"},
        {{-0.0, -0.0}, "0 \u00b1 0"},
        {{NaN, NaN}, "\u2014 \u00b1 \u2014"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readableFitted(c.fitted), c.shown) << c.shown;
    // Plain decimals: the value to the error's third significant digit.
    for (double error = 1.01e-4; error < 1e5; error *= 2.3) {
        const double value = 1234.56789 * error / 7;
        const int place = int(std::floor(std::log10(std::stod(printed("%.*e", 2, error))))) - 2;
        const int decimals = std::max(0, -place);
        if (place > 0)
            continue;
        EXPECT_EQ(readableFitted({value, error}),
                  printed("%.*f", decimals, value) + " \u00b1 " + printed("%.*f", decimals, error))
            << error;
    }
}

TEST(ReadableNumber, SharesHaveFourDecimals) {
    EXPECT_EQ(readableShare(0.8763224230508797), "0.8763");
    EXPECT_EQ(readableShare(0.99999), "1.0000");
    EXPECT_EQ(readableShare(-0.25), "-0.2500");
    EXPECT_EQ(readableShare(NaN), "\u2014");
    EXPECT_EQ(readableShare(-0.0), "0.0000");
}

} // namespace
