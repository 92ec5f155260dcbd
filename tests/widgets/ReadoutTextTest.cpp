/*
 * Checks readout text, where ties go to the even neighbour: 198.5 gives 198, but 199.5 gives 200.
 */
#include "widgets/Readouts.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

TEST(ReadoutText, IsASpaceAndTheValueRoundedHalfToEven) {
    EXPECT_EQ(readoutText(198.5), QStringLiteral(" 198"));
    EXPECT_EQ(readoutText(199.5), QStringLiteral(" 200"));
    EXPECT_EQ(readoutText(0), QStringLiteral(" 0"));
    EXPECT_EQ(readoutText(-3.5), QStringLiteral(" -4"));
    // Too large for 32 bits, yet written without an exponent.
    EXPECT_EQ(readoutText(3.854e10), QStringLiteral(" 38540000000"));
}

} // namespace
