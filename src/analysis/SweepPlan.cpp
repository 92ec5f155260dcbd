#include "analysis/SweepPlan.h"

#include "analysis/Phrase.h"
#include "simulation/Models.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The command line's names, and the table file's; marked, they are said on screen in the
// language spoken. A parameter's symbol is its name in every language.
constexpr SweepQuantityName Names[] = {
    {SweepQuantity::Rabbits, QT_TRANSLATE_NOOP("SweepTable", "rabbits")},
    {SweepQuantity::Foxes, QT_TRANSLATE_NOOP("SweepTable", "foxes")},
    {SweepQuantity::RabbitGrowth, "a"},
    {SweepQuantity::Predation, "b"},
    {SweepQuantity::FoxGain, "c"},
    {SweepQuantity::FoxDeath, "d"},
    {SweepQuantity::Capacity, "K"},
    {SweepQuantity::Handling, "h"},
    {SweepQuantity::Interference, "i"},
    {SweepQuantity::FoxGrowth, "s"},
    {SweepQuantity::Need, "q"},
    {SweepQuantity::Step, QT_TRANSLATE_NOOP("SweepTable", "step")},
    {SweepQuantity::Tolerance, QT_TRANSLATE_NOOP("SweepTable", "tolerance")},
};

// Whether the quantity is a parameter of a model, named by its symbol.
bool isParameter(SweepQuantity quantity) {
    return quantity != SweepQuantity::Rabbits && quantity != SweepQuantity::Foxes &&
           quantity != SweepQuantity::Step && quantity != SweepQuantity::Tolerance;
}

// The symbol of the parameter the quantity is, if it is one.
std::optional<std::string_view> symbolOf(SweepQuantity quantity) {
    if (!isParameter(quantity))
        return std::nullopt;
    return nameOf(quantity);
}

// The first model's entry for the symbol: its range is the same in every model.
const ParameterEntry* parameterEntry(std::string_view symbol) {
    for (const ModelEntry& entry : modelTable())
        for (const ParameterEntry& parameter : entry.parameters)
            if (parameter.symbol == symbol)
                return &parameter;
    return nullptr;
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
    default:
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

bool sweepsIn(SweepQuantity quantity, Model model) {
    const auto symbol = symbolOf(quantity);
    return !symbol || parameterIndex(model, *symbol);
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
    default: {
        const ParameterEntry* entry = parameterEntry(nameOf(quantity));
        return entry ? isParameterValue(*entry, value) : isCoefficient(value);
    }
    }
}

double valueOf(SweepQuantity quantity, const SweepPoint& point) {
    if (const auto symbol = symbolOf(quantity))
        return parameter(point.model.coefficients, *symbol)
            .value_or(std::numeric_limits<double>::quiet_NaN());
    return *fieldOf(quantity, point);
}

void setValue(SweepQuantity quantity, SweepPoint& point, double value) {
    if (const auto symbol = symbolOf(quantity)) {
        setParameter(point.model.coefficients, *symbol, value);
        return;
    }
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
