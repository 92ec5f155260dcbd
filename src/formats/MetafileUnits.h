#pragma once

namespace formats {

// A picture's extent in the vector files' physical unit, hundredths of a millimetre, and
// back, at 96 units per inch; rounded as every figure of the program.
int hundredthsOfMillimetre(int units);
int unitsFromHundredths(int hundredthsOfMillimetre);

} // namespace formats
