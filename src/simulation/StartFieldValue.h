#pragma once

#include <cstdint>

// What a start field of the main window shows of a start value: the nearest whole number in
// its range, 0 to upperBound, and whether that is the start value itself. Start values set
// elsewhere than in the field (a session, a fit's Use These, a sweep's run) may be fractions
// or far beyond the field's range; the run takes them as they are.
struct StartFieldValue {
    std::int64_t shown;
    bool exact;
};

StartFieldValue startFieldValue(double start, std::int64_t upperBound);
