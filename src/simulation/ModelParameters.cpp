#include "simulation/ModelParameters.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr MethodName Methods[] = {
    {Method::Euler, "euler"}, {Method::SemiImplicit, "semi-implicit"},
    {Method::Heun, "heun"},   {Method::Rk4, "rk4"},
    {Method::Rk45, "rk45"},
};

} // namespace

std::span<const MethodName> methodNames() {
    return Methods;
}

std::string_view nameOf(Method method) {
    return std::find_if(std::begin(Methods), std::end(Methods),
                        [method](const MethodName& entry) { return entry.method == method; })
        ->name;
}

std::optional<Method> methodNamed(std::string_view name) {
    for (const MethodName& entry : Methods)
        if (entry.name == name)
            return entry.method;
    return std::nullopt;
}

ModelParameters defaultParameters() {
    using L = long double;
    const L rabbits = DefaultStart.rabbits;
    const L foxes = DefaultStart.foxes;
    ModelParameters parameters;
    parameters.coefficients = {double(L(6.0) / rabbits), double(L(10.0) / rabbits / foxes),
                               double(L(0.1) / rabbits / foxes), double(L(0.15) / foxes)};
    return parameters;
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
