/*
 * Reads and sets a model's values by symbol, supplies the default model, matches method names and
 * tests values against their ranges. A role is turned into its symbol by CoefficientTable, the
 * symbol into a place by parameterIndex, and the place into a value, so callers need not know
 * where a model keeps it. The setters store what they are given; the range tests are separate
 * calls.
 */
#include "simulation/ModelParameters.h"

#include "simulation/Models.h"

#include <cmath>
#include <limits>

namespace {

// Each row of a table sits at its enumerator's place, so that looking one up is indexing.
constexpr bool rowsInPlace() {
    // The symbols must agree too: Lotka–Volterra's first four parameters are a, b, c, d in this
    // order.
    for (std::size_t i = 0; i < CoefficientCount; ++i)
        if (CoefficientTable[i].coefficient != Coefficient(i) ||
            LotkaVolterra::Parameters[i].symbol != CoefficientTable[i].name)
            return false;
    for (std::size_t i = 0; i < std::size(MethodTable); ++i)
        if (MethodTable[i].method != Method(i))
            return false;
    return true;
}
static_assert(rowsInPlace());

static_assert(DefaultStart.rabbits == base_rates::Rabbits &&
                  DefaultStart.foxes == base_rates::Foxes,
              "the base rates are divided out at the default start");

ModelParameters derivedDefaults() {
    ModelParameters parameters;
    parameters.coefficients = defaultCoefficients(Model::LotkaVolterra);
    return parameters;
}

} // namespace

std::optional<double> parameter(const Coefficients& k, std::string_view symbol) {
    if (const auto index = parameterIndex(k.model, symbol))
        return k.values[*index];
    return std::nullopt;
}

bool setParameter(Coefficients& k, std::string_view symbol, double value) {
    const auto index = parameterIndex(k.model, symbol);
    if (index)
        k.values[*index] = value;
    return bool(index);
}

double coefficient(const Coefficients& k, Coefficient which) {
    // NaN marks a missing role, since zero is a valid coefficient; isCoefficient refuses it.
    return parameter(k, entryOf(which).name).value_or(std::numeric_limits<double>::quiet_NaN());
}

void setCoefficient(Coefficients& k, Coefficient which, double value) {
    // The result is dropped: in a model without the role, nothing changes.
    setParameter(k, entryOf(which).name, value);
}

Coefficients defaultCoefficients(Model model) {
    return {model, defaultValues(model)};
}

std::span<const MethodName> methodNames() {
    return MethodTable;
}

std::string_view nameOf(Method method) {
    return MethodTable[std::size_t(method)].name;
}

std::optional<Method> methodNamed(std::string_view name) {
    for (const MethodName& entry : MethodTable)
        if (entry.name == name)
            return entry.method;
    return std::nullopt;
}

// Derived once: the main window asks after every step whether the model is its own.
ModelParameters defaultParameters() {
    static const ModelParameters defaults = derivedDefaults();
    return defaults;
}

bool isCoefficient(double value) {
    // Infinity would pass the comparison alone, hence isfinite.
    return std::isfinite(value) && value >= 0;
}

bool isStep(double value) {
    // Both ends are included, and NaN fails both comparisons.
    return value >= SmallestStep && value <= LargestStep;
}

bool isTolerance(double value) {
    return value >= SmallestTolerance && value <= LargestTolerance;
}

bool isTimeUnit(std::string_view name) {
    // The test for empty comes first because front() and back() need a character.
    if (name.empty() || name.front() == ' ' || name.back() == ' ')
        return false;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters below 0x20.
        const auto byte = static_cast<unsigned char>(name[i]);
        // C1 control characters are U+0080 to U+009F: 0xC2 then 0x80 to 0x9F.
        const bool c1 =
            byte == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) < 0xA0;
        if (byte < 0x20 || byte == 0x7F || c1)
            return false;
        // Every byte but a continuation byte begins a character.
        if ((byte & 0xC0) != 0x80)
            ++characters;
    }
    // "année" has 6 bytes but counts 5: the second byte of é, 0xA9, is a continuation byte.
    return characters <= LongestTimeUnit;
}
