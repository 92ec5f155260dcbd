#include "simulation/TangentStep.h"

#include "simulation/EulerMethod.h"

TangentStep tangentStep(const ModelParameters& parameters, PhasePoint from) {
    return {from, EulerMethod(parameters).advance(from)};
}
