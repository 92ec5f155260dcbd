#pragma once

#include "export/PhasePlanePicture.h"
#include "graph/PhasePlane.h"

#include <cstdint>
#include <vector>

// What the Explorer's pictures show at a moment: the live run with its figures, the true
// orbit through its start, and the kept runs shown, with the archive's change count by which
// a picture knows that they changed.
struct ExplorerScene {
    ShownRun live;
    const std::vector<PhasePoint>* trueOrbit = nullptr;
    std::vector<ComparedRun> keptRuns;
    std::uint64_t keptChanges = 0;
};
