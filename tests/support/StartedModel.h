#pragma once

#include "simulation/ModelParameters.h"
#include "simulation/Population.h"
#include "simulation/RunObserver.h"

#include <memory>

// A run at time 0 from the given start values with the program's model, shown to the
// observer when one is given.
inline std::unique_ptr<Population> startedModel(RunObserver* observer = nullptr,
                                                PhasePoint start = DefaultStart) {
    auto model = std::make_unique<Population>();
    if (observer)
        model->addObserver(*observer);
    model->start(defaultParameters(), start);
    return model;
}
inline std::unique_ptr<Population> startedModel(RunObserver& observer,
                                                PhasePoint start = DefaultStart) {
    return startedModel(&observer, start);
}

// A full run of the program's model from the given start values.
inline std::unique_ptr<Population> fullRun(RunObserver* observer = nullptr,
                                           PhasePoint start = DefaultStart) {
    auto model = startedModel(observer, start);
    advance(*model, MaxStepCount);
    return model;
}
