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
// What a log rate is regressed on at a point: nothing where the point lacks a count it needs.
using Regressor = std::optional<L> (*)(const DataPoint& point);

bool positive(const DataPoint& point, Count count) {
    return (point.*count).has_value() && *(point.*count) > 0;
}

std::optional<L> foxesAt(const DataPoint& p) {
    return p.foxes ? std::optional<L>(*p.foxes) : std::nullopt;
}
std::optional<L> rabbitsAt(const DataPoint& p) {
    return p.rabbits ? std::optional<L>(*p.rabbits) : std::nullopt;
}
std::optional<L> rabbitsTimesFoxesAt(const DataPoint& p) {
    return p.rabbits && p.foxes ? std::optional<L>(L(*p.rabbits) * *p.foxes) : std::nullopt;
}
std::optional<L> rabbitsSquaredAt(const DataPoint& p) {
    return p.rabbits ? std::optional<L>(L(*p.rabbits) * *p.rabbits) : std::nullopt;
}
std::optional<L> foxesPerRabbitAt(const DataPoint& p) {
    return positive(p, &DataPoint::rabbits) && p.foxes ? std::optional<L>(L(*p.foxes) / *p.rabbits)
                                                       : std::nullopt;
}

// d ln(count)/dt at each point with both neighbours counted, against the regressor there.
LineFit logRateAgainst(const DataSeries& series, Count count, Regressor regressor) {
    LineFit fit;
    const auto& p = series.points;
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        const std::optional<L> x = regressor(p[i]);
        if (!positive(p[i - 1], count) || !positive(p[i + 1], count) || !x)
            continue;
        const L rate = (std::log(L(*(p[i + 1].*count))) - std::log(L(*(p[i - 1].*count)))) /
                       (L(p[i + 1].time) - L(p[i - 1].time));
        fit.add(*x, rate);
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

std::optional<double> mostRabbits(const DataSeries& series) {
    std::optional<double> most;
    for (const DataPoint& point : series.points)
        if (point.rabbits && (!most || *point.rabbits > *most))
            most = point.rabbits;
    return most;
}

bool aboveZero(L value) {
    return std::isfinite(value) && value > 0;
}

const char* const TooFewOrFlat =
    QT_TRANSLATE_NOOP("Phrase", "The data are too few or vary too little to give a first guess.");
const char* const AtOrBelowZero =
    QT_TRANSLATE_NOOP("Phrase", "The data give a first guess with a coefficient at or below zero.");

// The two lines' intercepts and slopes as four values above zero, each with its sign:
// {intercept of the first, −its slope, intercept of the second, its slope} as the
// equations put them, or the reason there are none.
std::variant<std::array<L, 4>, std::string> lines(const LineFit& first, const LineFit& second,
                                                  std::array<int, 4> signs) {
    const auto one = first.line();
    const auto two = second.line();
    if (!one || !two)
        return std::string(TooFewOrFlat);
    const std::array<L, 4> values{signs[0] * one->first, signs[1] * one->second,
                                  signs[2] * two->first, signs[3] * two->second};
    for (const L value : values)
        if (!aboveZero(value))
            return std::string(AtOrBelowZero);
    return values;
}

// The model's parameters from the rates' regression: the four of the lines where the model
// has them by its symbols, and the ones the lines do not give at values of their own.
std::variant<ModelValues, std::string> withParameters(const DataSeries& series, Model model,
                                                      const std::array<L, 4>& fromLines,
                                                      std::array<std::string_view, 4> symbols) {
    const auto rabbits = firstPositive(series, &DataPoint::rabbits);
    const auto foxes = firstPositive(series, &DataPoint::foxes);
    if (!rabbits || !foxes)
        return std::string(QT_TRANSLATE_NOOP("Phrase", "A series has no count above zero."));
    Coefficients k{model, {}};
    // Twice the most rabbits counted: crowding that at most halves their growth at the
    // data's peak, where the data themselves show no more. No handling time and no
    // interference: the plain mass action the lines assume.
    setParameter(k, "K", 2 * *mostRabbits(series));
    for (std::size_t i = 0; i < fromLines.size(); ++i)
        setParameter(k, symbols[i], double(fromLines[i]));
    return ModelValues{k, {*rabbits, *foxes}};
}

// Along a true orbit d ln R/dt = a − b·F and d ln F/dt = c·R − d.
std::variant<ModelValues, std::string> massActionGuess(const DataSeries& series, Model model) {
    const auto found = lines(logRateAgainst(series, &DataPoint::rabbits, foxesAt),
                             logRateAgainst(series, &DataPoint::foxes, rabbitsAt), {1, -1, -1, 1});
    if (auto* why = std::get_if<std::string>(&found))
        return *why;
    const auto& v = std::get<std::array<L, 4>>(found);
    return withParameters(series, model, {v[0], v[1], v[3], v[2]}, {"a", "b", "c", "d"});
}

// Holling III's response counts rabbits squared: without handling time and crowding its
// orbit has d ln R/dt = a − b·R·F and d ln F/dt = c·R² − d, the same lines against R·F and
// R², so that b and c come out per rabbit².
std::variant<ModelValues, std::string> squaredResponseGuess(const DataSeries& series) {
    const auto found =
        lines(logRateAgainst(series, &DataPoint::rabbits, rabbitsTimesFoxesAt),
              logRateAgainst(series, &DataPoint::foxes, rabbitsSquaredAt), {1, -1, -1, 1});
    if (auto* why = std::get_if<std::string>(&found))
        return *why;
    const auto& v = std::get<std::array<L, 4>>(found);
    return withParameters(series, Model::HollingIII, {v[0], v[1], v[3], v[2]},
                          {"a", "b", "c", "d"});
}

// Leslie–Gower's foxes grow by d ln F/dt = s − s·q·(F/R): against F/R the line's intercept
// is their own growth s and its slope over the intercept the rabbits each fox needs, q. The
// rabbits' line is mass action's, d ln R/dt = a − b·F.
std::variant<ModelValues, std::string> foxesOfTheirOwnGuess(const DataSeries& series) {
    const auto found =
        lines(logRateAgainst(series, &DataPoint::rabbits, foxesAt),
              logRateAgainst(series, &DataPoint::foxes, foxesPerRabbitAt), {1, -1, 1, -1});
    if (auto* why = std::get_if<std::string>(&found))
        return *why;
    const auto& v = std::get<std::array<L, 4>>(found);
    return withParameters(series, Model::LeslieGower, {v[0], v[1], v[2], v[3] / v[2]},
                          {"a", "b", "s", "q"});
}

} // namespace

std::variant<ModelValues, std::string> firstGuess(const DataSeries& series, Model model) {
    switch (model) {
    case Model::HollingIII:
        return squaredResponseGuess(series);
    case Model::LeslieGower:
        return foxesOfTheirOwnGuess(series);
    default:
        return massActionGuess(series, model);
    }
}
