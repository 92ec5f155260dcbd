#include "simulation/ModelParameters.h"

#include <cmath>

namespace {

// Each row of a table sits at its enumerator's place, so that looking one up is indexing.
constexpr bool rowsInPlace() {
    for (std::size_t i = 0; i < CoefficientCount; ++i)
        if (CoefficientTable[i].coefficient != Coefficient(i))
            return false;
    for (std::size_t i = 0; i < std::size(MethodTable); ++i)
        if (MethodTable[i].method != Method(i))
            return false;
    return true;
}
static_assert(rowsInPlace());

// A member of Coefficients left out of the table, or a row naming another's member, would
// go unread and unsaved.
constexpr bool everyMemberOnce() {
    for (std::size_t i = 0; i < CoefficientCount; ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (CoefficientTable[i].member == CoefficientTable[j].member)
                return false;
    return sizeof(Coefficients) == CoefficientCount * sizeof(double);
}
static_assert(everyMemberOnce());

ModelParameters derivedDefaults() {
    using L = long double;
    const L rabbits = DefaultStart.rabbits;
    const L foxes = DefaultStart.foxes;
    ModelParameters parameters;
    parameters.coefficients = {double(L(6.0) / rabbits), double(L(10.0) / rabbits / foxes),
                               double(L(0.1) / rabbits / foxes), double(L(0.15) / foxes)};
    return parameters;
}

} // namespace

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
    return std::isfinite(value) && value >= 0;
}

bool isStep(double value) {
    return value >= SmallestStep && value <= LargestStep;
}

bool isTolerance(double value) {
    return value >= SmallestTolerance && value <= LargestTolerance;
}

bool isTimeUnit(std::string_view name) {
    if (name.empty() || name.front() == ' ' || name.back() == ' ')
        return false;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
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
    return characters <= LongestTimeUnit;
}
