/*
 * Picks the model at run time, then pairs the given state with its explicit Euler successor.
 */
#include "simulation/TangentStep.h"

#include "simulation/EulerMethod.h"

TangentStep tangentStep(const ModelParameters& parameters, PhasePoint from) {
    return withModel(parameters.coefficients.model, [&]<typename M>(std::type_identity<M>) {
        return TangentStep{from, EulerMethod<M>(parameters).advance(from)};
    });
}
