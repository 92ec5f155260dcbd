#pragma once

#include "graph/ViewSpan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

// A value axis: the range a plot area spans, from one labelled tick to another.
struct AxisRange {
    double min = 0;
    double max = 1;
    double step = 1;

    bool operator==(const AxisRange&) const = default;
};

// The lowest and highest of the finite values added, or of the extents.
struct Extent {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    // Inline: a picture's layout adds every record of its runs.
    void add(double value) {
        if (std::isfinite(value)) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    void add(const Extent& other) {
        add(other.low);
        add(other.high);
    }
    bool empty() const { return low > high; }
};

// Round ticks, steps of 1, 2 or 5 times a power of ten and at least smallestStep, at most
// maxIntervals of them, that hold the extent with a margin (or, asked, without). Below zero
// only where the extent is; an empty extent or a single value gets a margin of its own.
// Ends and step are the doubles nearest their decimal values, at any size.
AxisRange axisRange(Extent extent, double smallestStep, int maxIntervals, bool margin = true);

// An axis over a span someone zoomed to, from its low end to its high end as they are, with
// ticks at the multiples within it of the smallest step of 1, 2 or 5 times a power of ten,
// at least smallestStep, that leaves at most maxIntervals. A span narrower than two smallest
// steps, or than doubles tell apart beside its values, is widened about its middle, and not
// below zero if it was not.
AxisRange zoomedAxis(ViewSpan span, double smallestStep, int maxIntervals);

// The ticks of the axis, the multiples of its step from its minimum to its maximum, each the
// double nearest its decimal value, so that its shortest text is that decimal: 3e+159, never
// 2.9999999999999998e+159.
std::vector<double> ticksOf(const AxisRange& range);

// Calls tick(value) for each tick of the axis, from its minimum to its maximum.
template <typename Tick> void forEachTick(const AxisRange& range, Tick tick) {
    for (const double value : ticksOf(range))
        tick(value);
}

// A tick's label counted in units of 10^unitPower (3 for thousands), worked out in decimal
// so that it is the tick's own digits: a whole number in plain decimal, any other value in
// the shortest text that reads back to it, however large, never wrapped or clamped.
std::string tickLabel(double tick, int unitPower = 0);
// The label of a tick on a scale that counts from an origin: their sum, in decimal, so that
// 1900 and 0.1 read 1900.1.
std::string tickLabelFrom(double origin, double tick);

// Large populations are labelled in thousands, where each tick is a whole number of them;
// counts of a few hundred or fewer one by one, so that they get a scale of their own.
inline int rabbitUnitPower(const AxisRange& rabbits) {
    return rabbits.step >= 1000 ? 3 : 0;
}
