// Numbers in cells too narrow for them: fewer digits, never a cut-off exponent.
#include "widgets/NumberCellDelegate.h"

#include <gtest/gtest.h>

namespace {

// A cell as wide as the given number of characters.
std::function<bool(const QString&)> room(qsizetype characters) {
    return [characters](const QString& text) { return text.size() <= characters; };
}

TEST(NumberToFit, DropsDigitsAndKeepsTheExponent) {
    const struct {
        const char* text;
        qsizetype room;
        const char* shown;
    } cases[] = {
        {"3e+300", 6, "3e+300"},
        {"3.141592653589793e+300", 9, "3.14e+300"},
        {"3.141592653589793e+300", 6, "3e+300"},
        {"-1.25e-20", 8, "-1.2e-20"},
        {"89980.00000000001", 12, "89980"},
        {"123456.789", 8, "123456.8"},
        {"123456.789", 6, "123457"},
        {"123456.789", 5, "1e+05"},
        {"-0.000123456", 8, "-0.00012"},
        // Not a number, or no room even for one digit: as it is, for the style to elide.
        {"\u2014", 0, "\u2014"},
        {"3.141592653589793e+300", 4, "3e+300"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberToFit(QString::fromUtf8(c.text), room(c.room)), QString::fromUtf8(c.shown))
            << c.text << " in " << c.room;
}

} // namespace
