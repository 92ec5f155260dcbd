#pragma once

#include "simulation/Euler.h"

#include <concepts>
#include <variant>

// An integration method takes a run from one logged state to the next, one step width
// later: a class made from the model's parameters, with
//
//     PhasePoint advance(PhasePoint from);
//
// evaluated in extended precision and stored as doubles. A new method is one such class and
// one entry in AnyMethod and makeMethod; the log, the run control and the views never see
// which method runs.
template <typename M>
concept IntegrationMethod = requires(M method, PhasePoint from) {
    { method.advance(from) } -> std::same_as<PhasePoint>;
};

using AnyMethod = std::variant<EulerMethod>;

// The method the parameters name, set up for them.
AnyMethod makeMethod(const ModelParameters& parameters);

// Runs body(method) with the parameters' method as its own type, so that a loop over many
// steps inside it calls the method directly.
template <typename Body> decltype(auto) withMethod(const ModelParameters& parameters, Body&& body) {
    AnyMethod method = makeMethod(parameters);
    return std::visit([&](auto& concrete) -> decltype(auto) { return body(concrete); }, method);
}
