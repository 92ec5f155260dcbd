#pragma once

#include "graph/PopulationLog.h"
#include "simulation/Population.h"

// A run as the window makes one: the start-up set-up, back to time 0, then every step up
// to the full log.
inline void fullRun(Population& model) {
    model.setStartValuesToDefaults();
    model.setUpCoefficients();
    model.ResetSimulation();
    for (int step = 0; step < MaxStepCount; ++step)
        model.AdvanceOneStep();
}
