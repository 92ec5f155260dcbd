/*
 * Checks the default export name for fixed moments and then for the current time, which a clock
 * hook supplies.
 */
#include "export/DefaultExportName.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    QDateTime moment;
    const char* expected;
};

class DefaultName : public ::testing::TestWithParam<NameCase> {};

TEST_P(DefaultName, StampsTheDateAndTheTimeUnlessItIsTheDaysFirstSecond) {
    EXPECT_EQ(DefaultExportName(GetParam().moment).toStdString(), GetParam().expected);
}

// At 00:00:00.999 the time is still left out; one second past midnight it returns as 00_00, since
// seconds are not shown. The year 987 is padded to four digits.
INSTANTIATE_TEST_SUITE_P(
    Moments, DefaultName,
    ::testing::Values(
        NameCase{QDateTime({2011, 6, 19}, {16, 57, 42}), "Veltrane  2011-06-19  16_57 "},
        NameCase{QDateTime({2011, 6, 19}, {9, 5, 0}), "Veltrane  2011-06-19  09_05 "},
        NameCase{QDateTime({2011, 6, 19}, {0, 0, 0, 999}), "Veltrane  2011-06-19"},
        NameCase{QDateTime({2011, 6, 19}, {0, 0, 1}), "Veltrane  2011-06-19  00_00 "},
        NameCase{QDateTime({987, 1, 2}, {23, 59, 59}), "Veltrane  0987-01-02  23_59 "}));

TEST(DefaultName, UsesTheClockAtTheMomentOfTheCall) {
    const auto previous = platform::setClockHook([] {
        return QDateTime({2026, 12, 15}, {8, 30, 12});
    });
    const QString name = DefaultExportName();
    // The earlier hook goes back before the check, so a failure here cannot leave the fixed clock
    // to later tests.
    platform::setClockHook(previous);
    EXPECT_EQ(name, "Veltrane  2026-12-15  08_30 ");
}

} // namespace
