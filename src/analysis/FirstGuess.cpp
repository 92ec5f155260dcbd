#include "analysis/FirstGuess.h"

#include "analysis/Phrase.h"

#include <cmath>
#include <optional>

namespace {

using L = long double;

// Below this share of its scale, the spread of the regressor leaves a line undetermined.
constexpr L SmallestSpread = 1e-12L;

// The least-squares line y = intercept + slope · x through points added one by one.
class LineFit {
public:
    void add(L x, L y) {
        ++n_;
        sumX_ += x;
        sumY_ += y;
        sumXX_ += x * x;
        sumXY_ += x * y;
    }
    // Intercept and slope, or nothing when fewer than two distinct x determine them.
    std::optional<std::pair<L, L>> line() const {
        const L spread = n_ * sumXX_ - sumX_ * sumX_;
        if (n_ < 2 || !(spread > SmallestSpread * n_ * sumXX_))
            return std::nullopt;
        const L slope = (n_ * sumXY_ - sumX_ * sumY_) / spread;
        return std::pair{(sumY_ - slope * sumX_) / n_, slope};
    }

private:
    L n_ = 0, sumX_ = 0, sumY_ = 0, sumXX_ = 0, sumXY_ = 0;
};

using Count = std::optional<double> DataPoint::*;

bool positive(const DataPoint& point, Count count) {
    return (point.*count).has_value() && *(point.*count) > 0;
}

// d ln(count)/dt at each point with both neighbours counted, against the other series'
// count there.
LineFit logRateAgainst(const DataSeries& series, Count count, Count other) {
    LineFit fit;
    const auto& p = series.points;
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        if (!positive(p[i - 1], count) || !positive(p[i + 1], count) || !(p[i].*other))
            continue;
        const L rate = (std::log(L(*(p[i + 1].*count))) - std::log(L(*(p[i - 1].*count)))) /
                       (L(p[i + 1].time) - L(p[i - 1].time));
        fit.add(*(p[i].*other), rate);
    }
    return fit;
}

// The first count of a series above zero.
std::optional<double> firstPositive(const DataSeries& series, Count count) {
    for (const DataPoint& point : series.points)
        if (positive(point, count))
            return *(point.*count);
    return std::nullopt;
}

bool aboveZero(L value) {
    return std::isfinite(value) && value > 0;
}

} // namespace

std::variant<ModelValues, std::string> firstGuess(const DataSeries& series) {
    const auto rabbitLine = logRateAgainst(series, &DataPoint::rabbits, &DataPoint::foxes).line();
    const auto foxLine = logRateAgainst(series, &DataPoint::foxes, &DataPoint::rabbits).line();
    if (!rabbitLine || !foxLine)
        return std::string(QT_TRANSLATE_NOOP(
            "Phrase", "The data are too few or vary too little to give a first guess."));
    const L a = rabbitLine->first;
    const L b = -rabbitLine->second;
    const L c = foxLine->second;
    const L d = -foxLine->first;
    if (!aboveZero(a) || !aboveZero(b) || !aboveZero(c) || !aboveZero(d))
        return std::string(QT_TRANSLATE_NOOP(
            "Phrase", "The data give a first guess with a coefficient at or below zero."));
    const auto rabbits = firstPositive(series, &DataPoint::rabbits);
    const auto foxes = firstPositive(series, &DataPoint::foxes);
    if (!rabbits || !foxes)
        return std::string(QT_TRANSLATE_NOOP("Phrase", "A series has no count above zero."));
    return ModelValues{{Model::LotkaVolterra, {double(a), double(b), double(c), double(d)}},
                       {*rabbits, *foxes}};
}
