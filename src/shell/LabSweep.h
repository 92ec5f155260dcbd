#pragma once

#include "analysis/SweepFigure.h"

#include <memory>

class SweepJob;

// The lab's sweep: the one computing or done last, none before the first, and the figure
// of each run it is shown by.
struct LabSweep {
    std::shared_ptr<SweepJob> job;
    SweepFigure figure = SweepFigure::Drift;
};
