#pragma once

#include "simulation/EulerMethod.h"
#include "simulation/HeunMethod.h"
#include "simulation/Rk45Method.h"
#include "simulation/Rk4Method.h"
#include "simulation/SemiImplicitEulerMethod.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <variant>

// An integration method takes a run from one logged state to the next, one step width
// later: a class made from the model's parameters, with
//
//     PhasePoint advance(PhasePoint from);
//
// evaluated in extended precision and stored as doubles. A method that takes internal steps
// of its own also says how many it took. A new method is one such class, its row in
// MethodTable (ModelParameters.h) and its place in AnyMethod, the row's place; the log, the
// run control and the views never see which method runs.
template <typename M>
concept IntegrationMethod = requires(M method, PhasePoint from) {
    { method.advance(from) } -> std::same_as<PhasePoint>;
};

using AnyMethod =
    std::variant<EulerMethod, SemiImplicitEulerMethod, HeunMethod, Rk4Method, Rk45Method>;
static_assert(std::variant_size_v<AnyMethod> == std::size(MethodTable),
              "every method has its class and its row in MethodTable");

// The method the parameters name, set up for them.
AnyMethod makeMethod(const ModelParameters& parameters);

// The internal steps the method has taken, for a method that takes any.
std::optional<std::int64_t> internalSteps(const AnyMethod& method);

// Runs body(method) with the parameters' method as its own type, so that a loop over many
// steps inside it calls the method directly.
template <typename Body> decltype(auto) withMethod(const ModelParameters& parameters, Body&& body) {
    AnyMethod method = makeMethod(parameters);
    return std::visit([&](auto& concrete) -> decltype(auto) { return body(concrete); }, method);
}
