#pragma once

#include "export/PhasePlanePicture.h"
#include "graph/PhasePlane.h"
#include "simulation/TangentStep.h"

#include <QSize>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// What the Explorer's pictures show at a moment: the live run with its figures, the true
// orbit through its start, the kept runs shown and the data held, with the archive's and the
// data's change counts by which a picture knows that they changed, and the live run's step
// taken on its own.
struct ExplorerScene {
    ShownRun live;
    const std::vector<PhasePoint>* trueOrbit = nullptr;
    std::vector<ComparedRun> keptRuns;
    std::uint64_t keptChanges = 0;
    std::shared_ptr<const ObservedData> data;
    std::uint64_t dataChanges = 0;
    // The steps the live run was started for, which the time axis spans.
    int plannedSteps = MaxStepCount;
    // The step the live run took last on its own, as an arrow along the tangent at its start.
    std::optional<TangentStep> singleStep;
};

// What a picture last drew of a scene, to tell whether the scene since differs only by the
// live run's new records. The live run's records are the window's log, which a new start
// overwrites, so its start and length are kept apart here.
struct DrawnScene {
    PhasePoint start;
    std::size_t length = 0;
    ModelParameters parameters;
    std::uint64_t keptChanges = 0;
    std::uint64_t dataChanges = 0;
    QSize size;
    qreal ratio = 0;

    static DrawnScene of(const ExplorerScene& scene, QSize size, qreal ratio);
    // Whether `now` is this scene with the live run as long or longer.
    bool grownInto(const DrawnScene& now) const;
};
