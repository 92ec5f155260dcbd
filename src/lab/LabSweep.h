#pragma once

#include "analysis/SweepFigure.h"
#include "export/ReportSweep.h"

#include <memory>
#include <optional>

class SweepJob;

// The lab's sweep: the one computing or done last, none before the first, and the figure
// of each run it is shown by.
struct LabSweep {
    std::shared_ptr<SweepJob> job;
    SweepFigure figure = SweepFigure::Drift;
};

// The sweep as a report takes it, its runs done so far; none before the first. Its runs are
// the job's, read while the job is held.
std::optional<LabSweepState> labSweepState(const LabSweep& sweep);
