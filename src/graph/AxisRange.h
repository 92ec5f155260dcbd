#pragma once

#include <limits>
#include <string>

// A value axis: the range a plot area spans, from one labelled tick to another.
struct AxisRange {
    double min = 0;
    double max = 1;
    double step = 1;

    bool operator==(const AxisRange&) const = default;
};

// The lowest and highest of the finite values added.
struct Extent {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void add(double value);
    bool empty() const { return low > high; }
};

// Round ticks, steps of 1, 2 or 5 times a power of ten and at least smallestStep, at most
// maxIntervals of them, that hold the extent with a margin (or, asked, without). Below zero
// only where the extent is; an empty extent or a single value gets a margin of its own.
AxisRange axisRange(Extent extent, double smallestStep, int maxIntervals, bool margin = true);

// Calls tick(value) for each tick of the axis, from its minimum to its maximum.
template <typename Tick> void forEachTick(const AxisRange& range, Tick tick) {
    const long long intervals = (long long)((range.max - range.min) / range.step + 0.5);
    for (long long i = 0; i <= intervals; ++i)
        tick(range.min + double(i) * range.step);
}
