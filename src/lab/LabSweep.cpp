/*
 * Reads the sweep's job into the state a report takes, with nothing to give before the first
 * sweep.
 */
#include "lab/LabSweep.h"

#include "lab/SweepJob.h"

std::optional<LabSweepState> labSweepState(const LabSweep& sweep) {
    const SweepJob* job = sweep.job.get();
    if (!job)
        return std::nullopt;
    using Standing = LabSweepState::Standing;
    // A cancel that came after the last run was made still counts as done.
    const Standing standing =
        !job->ended()  ? Standing::Computing
        : job->error() ? Standing::Stopped
        : job->cancelled() && std::int64_t(job->done().size()) < job->runCount()
            ? Standing::Cancelled
            : Standing::Done;
    return LabSweepState{job->plan(), job->done(), sweep.figure, standing};
}
