#include "simulation/ModelParameters.h"

ModelParameters defaultParameters() {
    using L = long double;
    const L rabbits = DefaultStart.rabbits;
    const L foxes = DefaultStart.foxes;
    ModelParameters parameters;
    parameters.coefficients = {double(L(6.0) / rabbits), double(L(10.0) / rabbits / foxes),
                               double(L(0.1) / rabbits / foxes), double(L(0.15) / foxes)};
    return parameters;
}
