/*
 * Checks the round tick values chosen for a span on a linear or logarithmic scale, and the text
 * written for a tick. One parameterized test runs every row of the table through the function its
 * flag selects.
 */
#include "graph/SpanTicks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TicksCase {
    const char* name;
    double low;
    double high;
    // Bounds the intervals, not the ticks: 0 to 1 with 5 gives steps of 0.2 and six ticks. For -7
    // to 7 with 2 a step must be at least 7, so it is 10 and only 0 lies inside.
    int most;
    bool logarithmic;
    std::vector<double> expected;
};

class SpanTicks : public ::testing::TestWithParam<TicksCase> {};

// The ticks are the decimals themselves, compared as the doubles the compiler reads them
// as: 0.3 is not 3 × 0.1.
TEST_P(SpanTicks, AreRoundDecimalsWithinTheSpan) {
    const TicksCase& c = GetParam();
    const std::vector<double> ticks = c.logarithmic ? logarithmicTicks(c.low, c.high, c.most)
                                                    : linearTicks(c.low, c.high, c.most);
    EXPECT_EQ(ticks, c.expected);
    for (const double tick : ticks) {
        EXPECT_GE(tick, c.low);
        EXPECT_LE(tick, c.high);
    }
}

const TicksCase Cases[] = {
    {"Fifths", 0, 1, 5, false, {0, 0.2, 0.4, 0.6, 0.8, 1}},
    {"TenthsInside", 0.05, 0.35, 3, false, {0.1, 0.2, 0.3}},
    {"Fifties", 100, 300, 4, false, {100, 150, 200, 250, 300}},
    {"AroundZero", -7, 7, 2, false, {0}},
    {"OneValue", 3, 3, 5, false, {3}},
    {"Populations", 60000, 120000, 3, false, {60000, 80000, 100000, 120000}},
    {"ManyDecades", 1e-14, 1e-2, 6, true, {1e-14, 1e-12, 1e-10, 1e-8, 1e-6, 1e-4, 1e-2}},
    {"TwoDecades", 0.5, 50, 7, true, {0.5, 1, 2, 5, 10, 20, 50}},
    {"TwoDecadesNarrow", 0.5, 50, 3, true, {1, 10}},
    {"WithinADecade", 0.01, 0.015, 5, true, {0.01, 0.011, 0.012, 0.013, 0.014, 0.015}},
};

// Each name becomes part of a test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SpanTicks, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TickText, WholeNumbersPlainOthersShortest) {
    EXPECT_EQ(tickText(90000), "90000");
    // Negative zero loses its sign.
    EXPECT_EQ(tickText(-0.0), "0");
    EXPECT_EQ(tickText(0.3), "0.3");
    EXPECT_EQ(tickText(1e-14), "1e-14");
    // A whole number this large takes an exponent all the same.
    EXPECT_EQ(tickText(1e20), "1e+20");
}

} // namespace
