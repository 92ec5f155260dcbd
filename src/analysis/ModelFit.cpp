/*
 * Looks up fitted values by symbol or by role, both through the parameter's place in the model's
 * table, and gathers the bare values for running the model.
 */
#include "analysis/ModelFit.h"

#include "simulation/Models.h"

#include <stdexcept>

FittedValue* FitResult::parameter(std::string_view symbol) {
    const std::optional<std::size_t> place = parameterIndex(model, symbol);
    // The pointer leads into this result's own array, so it must not outlive the result.
    return place ? &coefficients[*place] : nullptr;
}

const FittedValue* FitResult::parameter(std::string_view symbol) const {
    const std::optional<std::size_t> place = parameterIndex(model, symbol);
    return place ? &coefficients[*place] : nullptr;
}

FittedValue& FitResult::coefficient(Coefficient which) {
    // A role is found by using its table name as the symbol.
    if (FittedValue* value = parameter(entryOf(which).name))
        return *value;
    throw std::logic_error("a role the fitted model does not have");
}

const FittedValue& FitResult::coefficient(Coefficient which) const {
    if (const FittedValue* value = parameter(entryOf(which).name))
        return *value;
    throw std::logic_error("a role the fitted model does not have");
}

ModelValues FitResult::values() const {
    ModelValues values{{model, {}}, {startRabbits.value, startFoxes.value}};
    // Stops at the model's own parameter count, since the array has room for MostParameters.
    for (std::size_t i = 0; i < entryOf(model).parameters.size(); ++i)
        values.coefficients.values[i] = coefficients[i].value;
    return values;
}
