#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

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

// The digit-pair writer against the standard library's, at every change of length on both
// sides of zero and at the ends of the range, where a count or a pair goes wrong first.
TEST(PutDecimal, WritesWhatToCharsWrites) {
    std::vector<std::int64_t> values{0, INT64_MIN, INT64_MAX, INT64_MIN + 1};
    for (std::int64_t power = 1; power <= INT64_MAX / 10; power *= 10)
        for (const std::int64_t near : {power - 1, power, power + 1, 7 * power + 3})
            values.insert(values.end(), {near, -near});
    for (const std::int64_t value : values) {
        char expected[platform::LongestDecimal];
        const auto end = std::to_chars(expected, expected + sizeof expected, value).ptr;
        char written[platform::LongestDecimal + 1];
        written[platform::LongestDecimal] = '#';
        const char* writtenEnd = platform::putDecimal(written, value);
        EXPECT_EQ(std::string_view(written, std::size_t(writtenEnd - written)),
                  std::string_view(expected, std::size_t(end - expected)));
        EXPECT_EQ(written[platform::LongestDecimal], '#') << value << " wrote past its room";
    }
}

} // namespace
