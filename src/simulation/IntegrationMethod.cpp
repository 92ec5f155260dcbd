#include "simulation/IntegrationMethod.h"

static_assert(IntegrationMethod<EulerMethod> && IntegrationMethod<SemiImplicitEulerMethod> &&
              IntegrationMethod<HeunMethod> && IntegrationMethod<Rk4Method> &&
              IntegrationMethod<Rk45Method>);

AnyMethod makeMethod(const ModelParameters& parameters) {
    switch (parameters.method) {
    case Method::Euler:
        return EulerMethod(parameters);
    case Method::SemiImplicit:
        return SemiImplicitEulerMethod(parameters);
    case Method::Heun:
        return HeunMethod(parameters);
    case Method::Rk4:
        return Rk4Method(parameters);
    case Method::Rk45:
        return Rk45Method(parameters);
    }
    return EulerMethod(parameters);
}

std::optional<std::int64_t> internalSteps(const AnyMethod& method) {
    if (const auto* adaptive = std::get_if<Rk45Method>(&method))
        return adaptive->internalSteps();
    return std::nullopt;
}
