#include "graph/AxisRange.h"

#include "graph/SpanTicks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Beyond the farthest value, as a share of the values' spread.
constexpr double MarginShare = 0.05;
// A spread this small beside the values is no spread: the values are one.
constexpr double NoSpread = 1e-9;
// A zoomed axis spans two of its smallest steps at least, so that a tick stands within it.
constexpr double NarrowestZoom = 2;
// How far from a whole number of steps an end may lie and still be a tick: far more than a
// quotient's rounding, far less than a step.
constexpr double TickSlack = 1e-6;

// mantissa · 10^exponent.
struct Decimal {
    long long mantissa = 0;
    int exponent = 0;
};

// The double nearest to the decimal, at any exponent: read back from its text, which rounds
// correctly where a product by a power of ten would not beyond 10^22.
double valueOf(Decimal decimal) {
    char text[48];
    char* end = std::to_chars(text, text + 24, decimal.mantissa).ptr;
    *end++ = 'e';
    end = std::to_chars(end, text + sizeof text, decimal.exponent).ptr;
    double value = 0;
    if (std::from_chars(text, end, value).ec == std::errc::result_out_of_range)
        value = decimal.exponent < 0 ? 0 : std::numeric_limits<double>::infinity();
    return decimal.mantissa < 0 ? -std::fabs(value) : value;
}

// The decimal a double is nearest to, in its shortest digits: 5e161 for the double nearest
// to 5·10^161.
Decimal decimalOf(double value) {
    char text[40];
    const char* const end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    Decimal decimal;
    const char* at = text;
    const bool negative = *at == '-';
    if (negative)
        ++at;
    int fractionDigits = 0;
    bool inFraction = false;
    for (; at < end && *at != 'e'; ++at) {
        if (*at == '.') {
            inFraction = true;
            continue;
        }
        decimal.mantissa = decimal.mantissa * 10 + (*at - '0');
        fractionDigits += inFraction;
    }
    if (at < end)
        std::from_chars(at + 1 + (at[1] == '+'), end, decimal.exponent);
    decimal.exponent -= fractionDigits;
    if (negative)
        decimal.mantissa = -decimal.mantissa;
    return decimal;
}

// The smallest of 1, 2 and 5 times a power of ten that is at least `least`.
Decimal roundStep(double least, Decimal smallest) {
    if (least <= valueOf(smallest))
        return smallest;
    const int exponent = int(std::floor(std::log10(least)));
    for (const long long multiple : {1, 2, 5}) {
        if (valueOf({multiple, exponent}) >= least)
            return {multiple, exponent};
    }
    return {1, exponent + 1};
}

} // namespace

AxisRange axisRange(Extent extent, double smallestStep, int maxIntervals, bool withMargin) {
    if (extent.empty())
        extent = {0, 0};
    const double spread = extent.high - extent.low;
    const double magnitude = std::max(std::fabs(extent.low), std::fabs(extent.high));
    // A single value, or values that differ in their last digits only, stand in the middle
    // of a range of their own size's twentieth on each side.
    double margin = withMargin ? std::max(spread * MarginShare, smallestStep) : 0;
    if (spread <= magnitude * NoSpread)
        margin = std::max({margin, magnitude * MarginShare, smallestStep});
    // Populations below zero are no part of the picture unless the run has some.
    // Counts near the largest double keep a finite range.
    constexpr double Largest = std::numeric_limits<double>::max();
    const double from = extent.low >= 0 ? std::max(extent.low - margin, 0.0)
                                        : std::max(extent.low - margin, -Largest);
    const double to = std::min(extent.high + margin, Largest);
    const double span = to - from;
    const double least =
        std::isfinite(span) ? span / maxIntervals : to / maxIntervals - from / maxIntervals;
    Decimal step = roundStep(least, decimalOf(smallestStep));
    for (;;) {
        const double stepValue = valueOf(step);
        const double first = std::floor(from / stepValue);
        const double last = std::ceil(to / stepValue);
        if (last - first <= maxIntervals)
            return {valueOf({(long long)first * step.mantissa, step.exponent}),
                    valueOf({(long long)last * step.mantissa, step.exponent}), stepValue};
        step = roundStep(stepValue * 1.5, decimalOf(smallestStep));
    }
}

AxisRange zoomedAxis(ViewSpan span, double smallestStep, int maxIntervals) {
    double low = span.low;
    double high = span.high;
    const double narrowest = std::max(NarrowestZoom * smallestStep,
                                      std::max(std::fabs(low), std::fabs(high)) * NoSpread);
    if (!(high - low >= narrowest)) {
        const bool fromZero = low >= 0;
        const double middle = low / 2 + high / 2;
        low = middle - narrowest / 2;
        high = middle + narrowest / 2;
        if (fromZero && low < 0) {
            high -= low;
            low = 0;
        }
    }
    const double width = high - low;
    const double least =
        std::isfinite(width) ? width / maxIntervals : high / maxIntervals - low / maxIntervals;
    return {low, high, valueOf(roundStep(least, decimalOf(smallestStep)))};
}

std::vector<double> ticksOf(const AxisRange& range) {
    const double lowest = range.min / range.step;
    const double highest = range.max / range.step;
    if (!std::isfinite(lowest) || !std::isfinite(highest) || !std::isfinite(highest - lowest))
        return {};
    // A fitted range's ends are ticks, up to the quotients' rounding; a zoomed one's lie
    // anywhere between two.
    const long long first = std::llround(std::ceil(lowest - TickSlack));
    const long long last = std::llround(std::floor(highest + TickSlack));
    const Decimal step = decimalOf(range.step);
    std::vector<double> ticks;
    for (long long i = first; i <= last; ++i)
        ticks.push_back(valueOf({i * step.mantissa, step.exponent}));
    return ticks;
}

std::string tickLabel(double tick, int unitPower) {
    Decimal decimal = decimalOf(tick);
    decimal.exponent -= unitPower;
    return tickText(valueOf(decimal));
}

std::string tickLabelFrom(double origin, double tick) {
    const Decimal a = decimalOf(origin);
    const Decimal b = decimalOf(tick);
    // Both counted in the finer one's unit; where that takes more digits than 64 bits hold,
    // their sum as the nearest double.
    const int exponent = std::min(a.exponent, b.exponent);
    const auto inUnit = [&](Decimal d, long long& mantissa) {
        mantissa = d.mantissa;
        for (int e = d.exponent; e > exponent; --e)
            if (__builtin_mul_overflow(mantissa, 10, &mantissa))
                return false;
        return true;
    };
    long long x = 0, y = 0, sum = 0;
    if (inUnit(a, x) && inUnit(b, y) && !__builtin_add_overflow(x, y, &sum))
        return tickText(valueOf({sum, exponent}));
    return tickText(double((long double)origin + tick));
}
