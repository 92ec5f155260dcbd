#include "analysis/SweepPlan.h"

#include "analysis/Phrase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The command line's names, and the table file's; marked, they are said on screen in the
// language spoken. A coefficient's letter is its name in every language.
constexpr SweepQuantityName Names[] = {
    {SweepQuantity::Rabbits, QT_TRANSLATE_NOOP("SweepTable", "rabbits")},
    {SweepQuantity::Foxes, QT_TRANSLATE_NOOP("SweepTable", "foxes")},
    {SweepQuantity::RabbitGrowth, entryOf(Coefficient::RabbitGrowth).name},
    {SweepQuantity::Predation, entryOf(Coefficient::Predation).name},
    {SweepQuantity::FoxGain, entryOf(Coefficient::FoxGain).name},
    {SweepQuantity::FoxDeath, entryOf(Coefficient::FoxDeath).name},
    {SweepQuantity::Step, QT_TRANSLATE_NOOP("SweepTable", "step")},
    {SweepQuantity::Tolerance, QT_TRANSLATE_NOOP("SweepTable", "tolerance")},
};

// The quantity that sweeps the coefficient: every coefficient is one.
constexpr SweepQuantity quantityOf(Coefficient which) {
    switch (which) {
    case Coefficient::RabbitGrowth:
        return SweepQuantity::RabbitGrowth;
    case Coefficient::Predation:
        return SweepQuantity::Predation;
    case Coefficient::FoxGain:
        return SweepQuantity::FoxGain;
    case Coefficient::FoxDeath:
        return SweepQuantity::FoxDeath;
    }
    return SweepQuantity::Rabbits;
}

// The coefficient the quantity is, if it is one.
std::optional<Coefficient> coefficientOf(SweepQuantity quantity) {
    for (const CoefficientEntry& entry : CoefficientTable)
        if (quantityOf(entry.coefficient) == quantity)
            return entry.coefficient;
    return std::nullopt;
}

// The member of a run's values that the quantity names, const with a const point; none for a
// coefficient, which is read and set through the coefficients' table.
template <typename Point> auto* fieldOf(SweepQuantity quantity, Point& point) {
    switch (quantity) {
    case SweepQuantity::Rabbits:
        return &point.start.rabbits;
    case SweepQuantity::Foxes:
        return &point.start.foxes;
    case SweepQuantity::Step:
        return &point.model.step;
    case SweepQuantity::Tolerance:
        return &point.model.tolerance;
    case SweepQuantity::RabbitGrowth:
    case SweepQuantity::Predation:
    case SweepQuantity::FoxGain:
    case SweepQuantity::FoxDeath:
        break;
    }
    return decltype(&point.start.rabbits)(nullptr);
}

} // namespace

std::span<const SweepQuantityName> sweepQuantityNames() {
    return Names;
}

std::string_view nameOf(SweepQuantity quantity) {
    return std::find_if(
               std::begin(Names), std::end(Names),
               [quantity](const SweepQuantityName& entry) { return entry.quantity == quantity; })
        ->name;
}

std::optional<SweepQuantity> sweepQuantityNamed(std::string_view name) {
    for (const SweepQuantityName& entry : Names)
        if (entry.name == name)
            return entry.quantity;
    return std::nullopt;
}

bool countsAnimals(SweepQuantity quantity) {
    return quantity == SweepQuantity::Rabbits || quantity == SweepQuantity::Foxes;
}

bool acceptsValue(SweepQuantity quantity, double value) {
    switch (quantity) {
    case SweepQuantity::Rabbits:
    case SweepQuantity::Foxes:
        return value >= 0 && value <= LargestSweptStart;
    case SweepQuantity::Step:
        return isStep(value);
    case SweepQuantity::Tolerance:
        return isTolerance(value);
    default:
        return isCoefficient(value);
    }
}

double valueOf(SweepQuantity quantity, const SweepPoint& point) {
    if (const auto swept = coefficientOf(quantity))
        return coefficient(point.model.coefficients, *swept);
    return *fieldOf(quantity, point);
}

void setValue(SweepQuantity quantity, SweepPoint& point, double value) {
    if (const auto swept = coefficientOf(quantity))
        return setCoefficient(point.model.coefficients, *swept, value);
    *fieldOf(quantity, point) = value;
}

// The share of the way is formed in extended precision; the clamp keeps a value rounded
// past an end within the range both ends were checked against.
double SweepAxis::valueAt(int index) const {
    if (index <= 0 || count <= 1)
        return from;
    if (index >= count - 1)
        return to;
    using L = long double;
    const L share = L(index) / (count - 1);
    const L value =
        logarithmic ? std::exp(std::log(L(from)) + (std::log(L(to)) - std::log(L(from))) * share)
                    : from + (L(to) - from) * share;
    return std::clamp(double(value), std::min(from, to), std::max(from, to));
}

std::int64_t SweepPlan::runCount() const {
    std::int64_t runs = 1;
    for (const SweepAxis& axis : axes)
        if (__builtin_mul_overflow(runs, std::int64_t(axis.count), &runs))
            return std::numeric_limits<std::int64_t>::max();
    return runs;
}

SweepPoint SweepPlan::pointAt(std::int64_t index) const {
    SweepPoint point = base;
    for (auto axis = axes.rbegin(); axis != axes.rend(); ++axis) {
        setValue(axis->quantity, point, axis->valueAt(int(index % axis->count)));
        index /= axis->count;
    }
    return point;
}
