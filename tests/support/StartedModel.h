#pragma once

#include "graph/PopulationLog.h"
#include "simulation/Population.h"

#include <memory>

// The program's start-up set-up of a model: default start values, coefficients, reset.
inline void startUp(Population& model) {
    model.setStartValuesToDefaults();
    model.setUpCoefficients();
    model.ResetSimulation();
}

inline std::unique_ptr<Population> startedModel(PopulationView& view) {
    auto model = std::make_unique<Population>(view);
    startUp(*model);
    return model;
}

inline void advance(Population& model, int steps) {
    for (int i = 0; i < steps; ++i)
        model.AdvanceOneStep();
}

// A run as the window makes one: the start-up set-up, then every step up to the full log.
inline void fullRun(Population& model) {
    startUp(model);
    advance(model, MaxStepCount);
}
