#pragma once

#include "simulation/EulerMethod.h"
#include "simulation/HeunMethod.h"
#include "simulation/Rk45Method.h"
#include "simulation/Rk4Method.h"
#include "simulation/SemiImplicitEulerMethod.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

// An integration method takes a run from one logged state to the next, one step width
// later: a class template over the model (Models.h), made from the model's parameters, with
//
//     PhasePoint advance(PhasePoint from);
//
// evaluated in extended precision and stored as doubles. A method that takes internal steps
// of its own also says how many it took. A new method is one such class, its row in
// MethodTable (ModelParameters.h) and its place in MethodsOver, the row's place; the log, the
// run control and the views never see which method or model runs.
template <typename M>
concept IntegrationMethod = requires(M method, PhasePoint from) {
    { method.advance(from) } -> std::same_as<PhasePoint>;
};

// Every method over one model, at its row's place in MethodTable.
template <typename M>
using MethodsOver = std::tuple<EulerMethod<M>, SemiImplicitEulerMethod<M>, HeunMethod<M>,
                               Rk4Method<M>, Rk45Method<M>>;
static_assert(std::tuple_size_v<MethodsOver<LotkaVolterra>> == std::size(MethodTable),
              "every method has its class and its row in MethodTable");

// Every method over every model: the one a run holds.
template <typename Methods> struct VariantOf;
template <typename... Method> struct VariantOf<std::tuple<Method...>> {
    using type = std::variant<Method...>;
};
template <typename Models> struct EveryMethod;
template <typename... M> struct EveryMethod<std::tuple<M...>> {
    using type =
        typename VariantOf<decltype(std::tuple_cat(std::declval<MethodsOver<M>>()...))>::type;
};
using AnyMethod = typename EveryMethod<ModelTypes>::type;

// The method the parameters name, set up for them.
AnyMethod makeMethod(const ModelParameters& parameters);

// The internal steps the method has taken, for a method that takes any.
std::optional<std::int64_t> internalSteps(const AnyMethod& method);

// The parameters' method over the model M: MethodsOver's class at the method's place.
template <typename M, std::size_t I = 0>
auto withMethodOver(const ModelParameters& parameters, auto&& body) {
    if constexpr (I + 1 < std::tuple_size_v<MethodsOver<M>>)
        if (parameters.method != Method(I))
            return withMethodOver<M, I + 1>(parameters, body);
    std::tuple_element_t<I, MethodsOver<M>> method(parameters);
    return body(method);
}

// Runs body(method) with the parameters' method over their model as its own type, so that a
// loop over many steps inside it calls the method, and the method the model's rate function,
// directly.
template <typename Body> auto withMethod(const ModelParameters& parameters, Body&& body) {
    return withModel(parameters.coefficients.model, [&]<typename M>(std::type_identity<M>) {
        return withMethodOver<M>(parameters, body);
    });
}
