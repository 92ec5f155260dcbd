#include "graph/SpanTicks.h"

#include "platform/Numbers.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace {

// Beyond this a double holds no fraction, and below it a whole number fits 64 bits.
constexpr double LargestPlainWhole = 1e15;

// mantissa · 10^exponent, correctly rounded where the power of ten is exact (up to 10^22),
// since a product or quotient of two exact doubles is.
double decimal(double mantissa, int exponent) {
    const double power = std::pow(10.0, std::abs(exponent));
    return exponent >= 0 ? mantissa * power : mantissa / power;
}

// The values of a scale of steps of multiple · 10^exponent within the span.
std::vector<double> multiplesWithin(double low, double high, int multiple, int exponent) {
    const long double step = (long double)decimal(multiple, exponent);
    std::vector<double> ticks;
    // One step wider at each end than the quotients say, as they may round either way.
    for (long double k = std::floor(low / step); k <= std::ceil(high / step); ++k) {
        const double tick = decimal(double(k * multiple), exponent);
        if (tick >= low && tick <= high && (ticks.empty() || tick > ticks.back()))
            ticks.push_back(tick);
    }
    return ticks;
}

} // namespace

std::vector<double> linearTicks(double low, double high, int most) {
    if (!(high > low))
        return std::isfinite(low) ? std::vector<double>{low} : std::vector<double>{};
    const long double least = ((long double)high - low) / std::max(most, 1);
    if (!std::isfinite(least) || least < std::numeric_limits<double>::min())
        return {low, high};
    int exponent = int(std::floor(std::log10(least)));
    for (;;) {
        for (const int multiple : {1, 2, 5}) {
            if ((long double)decimal(multiple, exponent) >= least * (1 - 1e-12L))
                return multiplesWithin(low, high, multiple, exponent);
        }
        ++exponent;
    }
}

std::vector<double> logarithmicTicks(double low, double high, int most) {
    // One decade wider at each end than the logarithms say, as they may round either way.
    const int first = int(std::floor(std::log10(low))) - 1;
    const int last = int(std::ceil(std::log10(high))) + 1;
    const auto within = [&](std::initializer_list<int> multiples) {
        std::vector<double> ticks;
        for (int exponent = first; exponent <= last; ++exponent)
            for (const int multiple : multiples) {
                const double tick = decimal(multiple, exponent);
                if (tick >= low && tick <= high)
                    ticks.push_back(tick);
            }
        return ticks;
    };
    const std::vector<double> powers = within({1});
    if (powers.size() < 3) {
        const std::vector<double> finer = within({1, 2, 5});
        if (finer.size() >= 2 && int(finer.size()) <= most + 1)
            return finer;
    }
    if (powers.size() < 2)
        return linearTicks(low, high, most);
    const std::size_t stride = (powers.size() + std::size_t(most)) / std::size_t(most + 1);
    std::vector<double> ticks;
    for (std::size_t i = 0; i < powers.size(); i += stride)
        ticks.push_back(powers[i]);
    return ticks;
}

std::string tickText(double value) {
    if (value == std::trunc(value) && std::fabs(value) < LargestPlainWhole)
        return platform::intToText(std::int64_t(value));
    return platform::shortestText(value);
}
