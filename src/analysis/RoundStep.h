#pragma once

// Steps as a user would type them: 1, 2 or 5 times a power of ten, each the double nearest
// to its decimal text (0.001 as "0.001" reads).

// The smallest such step at or above the width, which is above zero.
double roundStepUp(double width);

// The largest such step at or below the width, which is above zero.
double roundStepDown(double width);
