/*
 * Converts lengths between 96ths of an inch and hundredths of a millimetre.
 */
#include "platform/MetafileUnits.h"

#include "platform/Numbers.h"

namespace platform {

namespace {

constexpr long double UnitsPerInch = 96;
constexpr long double HundredthsOfMillimetrePerInch = 2540;

} // namespace

// One unit is 26.46 hundredths, rounded to 26; back again that is 0.98, rounded to 1.
int hundredthsOfMillimetre(int units) {
    return int(Round(units * HundredthsOfMillimetrePerInch / UnitsPerInch));
}

int unitsFromHundredths(int hundredthsOfMillimetre) {
    return int(Round(hundredthsOfMillimetre * UnitsPerInch / HundredthsOfMillimetrePerInch));
}

} // namespace platform
