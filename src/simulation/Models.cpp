/*
 * Turns the list of model types into one table built at compile time, and answers look-ups in it
 * without the types. An enumerator indexes the table directly, while names and symbols are
 * searched for in order. The place parameterIndex finds is also the place of that parameter's
 * value in ParameterValues, which defaultValues fills in the same order.
 */
#include "simulation/Models.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// The spans in an entry view the model's own arrays and copy nothing.
template <typename M> constexpr ModelEntry entryFor() {
    return {M::Id, M::Name, M::Parameters, M::Equations};
}

template <std::size_t... I> constexpr auto entries(std::index_sequence<I...>) {
    return std::array<ModelEntry, ModelCount>{entryFor<std::tuple_element_t<I, ModelTypes>>()...};
}

constexpr std::array<ModelEntry, ModelCount> Table =
    entries(std::make_index_sequence<ModelCount>());

// Each model sits at its enumerator's place, fits the values' array, has a name of its own
// and no symbol twice, and takes its defaults: a table that breaks one of these stops the
// build here.
constexpr bool tableHolds() {
    for (std::size_t i = 0; i < ModelCount; ++i) {
        const ModelEntry& entry = Table[i];
        // defaultValues writes by index without a check, so a model with more than MostParameters
        // would write past its array.
        if (entry.model != Model(i) || entry.parameters.size() > MostParameters ||
            entry.name.empty())
            return false;
        // Comparing with the earlier rows covers each pair once. modelNamed returns the first
        // match, so a second model of the same name could not be found.
        for (std::size_t j = 0; j < i; ++j)
            if (Table[j].name == entry.name)
                return false;
        for (std::size_t p = 0; p < entry.parameters.size(); ++p) {
            const ParameterEntry& parameter = entry.parameters[p];
            if (parameter.defaultValue < 0 ||
                (parameter.aboveZero && !(parameter.defaultValue > 0)))
                return false;
            for (std::size_t q = 0; q < p; ++q)
                if (entry.parameters[q].symbol == parameter.symbol)
                    return false;
        }
    }
    return true;
}
static_assert(tableHolds());

} // namespace

bool isParameterValue(const ParameterEntry& entry, double value) {
    // Zero passes for an ordinary parameter and fails where aboveZero is set; NaN and infinity
    // fail in both cases.
    return std::isfinite(value) && (entry.aboveZero ? value > 0 : value >= 0);
}

std::span<const ModelEntry> modelTable() {
    return Table;
}

const ModelEntry& entryOf(Model model) {
    return Table[std::size_t(model)];
}

std::optional<Model> modelNamed(std::string_view name) {
    for (const ModelEntry& entry : Table)
        if (entry.name == name)
            return entry.model;
    return std::nullopt;
}

std::optional<std::size_t> parameterIndex(Model model, std::string_view symbol) {
    const std::span<const ParameterEntry> parameters = entryOf(model).parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].symbol == symbol)
            return i;
    return std::nullopt;
}

ParameterValues defaultValues(Model model) {
    // Starting from zeros matters for equality: a model with four parameters leaves places 4 to 6
    // at zero.
    ParameterValues values{};
    const std::span<const ParameterEntry> parameters = entryOf(model).parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        values[i] = parameters[i].defaultValue;
    return values;
}
