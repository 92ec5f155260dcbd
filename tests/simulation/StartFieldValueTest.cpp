#include "simulation/StartFieldValue.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct FieldCase {
    double start;
    std::int64_t upperBound;
    std::int64_t shown;
    bool exact;
};

// Whole values in range are shown as they are; a fraction as its nearest whole number, a tie
// to the even one; a value beyond the range, however far, as the nearer end of the range.
TEST(StartFieldValue, IsTheNearestWholeNumberInTheFieldsRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const FieldCase cases[] = {{200, 2000, 200, true},         {0, 2000, 0, true},
                               {2000, 2000, 2000, true},       {90000, 900000, 90000, true},
                               {34.6, 900000, 35, false},      {6.4, 2000, 6, false},
                               {2.5, 2000, 2, false},          {3.5, 2000, 4, false},
                               {2000.4, 2000, 2000, false},    {2001, 2000, 2000, false},
                               {1e300, 900000, 900000, false}, {9.3e18, 900000, 900000, false},
                               {-3, 2000, 0, false},           {-1e300, 2000, 0, false},
                               {nan, 2000, 0, false}};
    for (const FieldCase& c : cases) {
        const StartFieldValue value = startFieldValue(c.start, c.upperBound);
        EXPECT_EQ(value.shown, c.shown) << c.start;
        EXPECT_EQ(value.exact, c.exact) << c.start;
    }
}

} // namespace
