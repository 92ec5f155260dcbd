#pragma once

#include "simulation/ModelParameters.h"

// A step along the tangent: from a state, the model's rates there times the step width, the
// step explicit Euler takes from every state. Beside a step a method took, it shows how far
// the method's step bends away from the tangent.
struct TangentStep {
    PhasePoint from;
    PhasePoint to;

    bool operator==(const TangentStep&) const = default;
};

TangentStep tangentStep(const ModelParameters& parameters, PhasePoint from);
