/*
 * Converts lengths between 96-per-inch units and hundredths of a millimetre, rounding to whole
 * numbers.
 */
#include "formats/MetafileUnits.h"

#include "platform/Numbers.h"

namespace formats {

namespace {

constexpr long double UnitsPerInch = 96;
constexpr long double HundredthsOfMillimetrePerInch = 2540;

} // namespace

// The product is formed in long double, so it cannot overflow int: 10 units give 264.58, hence
// 265.
int hundredthsOfMillimetre(int units) {
    return int(platform::Round(units * HundredthsOfMillimetrePerInch / UnitsPerInch));
}

int unitsFromHundredths(int hundredthsOfMillimetre) {
    return int(
        platform::Round(hundredthsOfMillimetre * UnitsPerInch / HundredthsOfMillimetrePerInch));
}

} // namespace formats
