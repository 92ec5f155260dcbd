#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace {

struct RoundCase {
    long double value;
    std::int64_t expected;
};

// Shown by value: the padding of a long double would otherwise be printed as raw bytes.
void PrintTo(const RoundCase& c, std::ostream* out) {
    *out << static_cast<double>(c.value) << " -> " << c.expected;
}

class RoundTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundTest, GoesToNearestAndTiesToEven) {
    EXPECT_EQ(platform::Round(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, RoundTest,
                         ::testing::Values(RoundCase{198.5L, 198}, RoundCase{199.5L, 200},
                                           RoundCase{199.75L, 200}, RoundCase{0.5L, 0},
                                           RoundCase{1.5L, 2}, RoundCase{-2.5L, -2},
                                           RoundCase{-2.6L, -3}, RoundCase{178.5L, 178},
                                           RoundCase{181.5L, 182},
                                           RoundCase{38540000000.4L, 38540000000}));

TEST(IntToText, IsPlainDecimal) {
    EXPECT_EQ(platform::intToText(0), "0");
    EXPECT_EQ(platform::intToText(-7), "-7");
    EXPECT_EQ(platform::intToText(90000), "90000");
    EXPECT_EQ(platform::intToText(INT64_MIN), "-9223372036854775808");
}

} // namespace
