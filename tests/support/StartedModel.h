#pragma once

#include "simulation/Population.h"

#include <memory>

// A model after the program's start-up set-up: default start values, coefficients, reset.
inline std::unique_ptr<Population> startedModel(PopulationView& view) {
    auto model = std::make_unique<Population>(view);
    model->setStartValuesToDefaults();
    model->setUpCoefficients();
    model->ResetSimulation();
    return model;
}

inline void advance(Population& model, int steps) {
    for (int i = 0; i < steps; ++i)
        model.AdvanceOneStep();
}
