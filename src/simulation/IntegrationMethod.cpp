/*
 * Checks at build time that each listed method fits the concept over every model, and turns the
 * method chosen at run time into a variant and back into its concrete type.
 */
#include "simulation/IntegrationMethod.h"

namespace {

template <typename M> constexpr bool methodsOver() {
    return IntegrationMethod<EulerMethod<M>> && IntegrationMethod<SemiImplicitEulerMethod<M>> &&
           IntegrationMethod<HeunMethod<M>> && IntegrationMethod<Rk4Method<M>> &&
           IntegrationMethod<Rk45Method<M>>;
}
static_assert(std::apply([](auto... models) { return (methodsOver<decltype(models)>() && ...); },
                         ModelTypes{}));

} // namespace

AnyMethod makeMethod(const ModelParameters& parameters) {
    return withMethod(parameters, [](auto& method) { return AnyMethod(method); });
}

std::optional<std::int64_t> internalSteps(const AnyMethod& method) {
    // The test is made per type at compile time, so a method without a step count gives nullopt,
    // not zero.
    return std::visit(
        [](const auto& concrete) -> std::optional<std::int64_t> {
            if constexpr (requires { concrete.internalSteps(); })
                return concrete.internalSteps();
            else
                return std::nullopt;
        },
        method);
}
