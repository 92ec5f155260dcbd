#pragma once

#include "analysis/LoadedSeries.h"
#include "analysis/ModelFit.h"
#include "analysis/RunArchive.h"
#include "export/ReportParts.h"
#include "lab/LabSweep.h"
#include "simulation/ModelParameters.h"
#include "simulation/Population.h"
#include "simulation/RunControl.h"
#include "simulation/RunLength.h"

#include <QByteArray>

#include <optional>
#include <vector>

class LabObserver;

// The lab's state without a window: the one run the program steps with its model, start
// values and run length, the runs kept for comparison, the counts held and their fit, the
// sweep, the report's parts and the work a session last held. The windows show it and the
// command line and tests drive it; those who show its run are told of every step
// (RunObserver) and of the commands that moved it (LabObserver).
class Lab {
public:
    // The run at time 0 from the default start values and model, nothing kept, no work.
    Lab();
    Lab(const Lab&) = delete;
    Lab& operator=(const Lab&) = delete;

    void addObserver(LabObserver& observer);
    void addRunObserver(RunObserver& observer);

    // The run, and what steps it: a window's Start, Pause and idle passes go through it.
    const Population& population() const { return population_; }
    RunControl& runControl() { return runControl_; }
    const RunControl& runControl() const { return runControl_; }
    bool running() const { return runControl_.running(); }

    // The one model the program runs: the next run from time 0 takes it. Set, and likewise
    // the start values, the run begins anew unless it goes on.
    const ModelParameters& model() const { return runControl_.model(); }
    void setModel(const ModelParameters& model);
    // The start values the next run from time 0 takes, exactly as set.
    PhasePoint startValues() const { return runControl_.startValues(); }
    void setStartValues(PhasePoint start);
    // How long the runs from time 0 go, and Run Now's and the sweeps': set, the run begins
    // anew as after a new model, unless the length is the same steps said another way.
    const RunLength& runLength() const { return runControl_.runLength(); }
    void setRunLength(const RunLength& length);
    // Stops the run and takes it back to time 0.
    void returnToStart();
    // One step of the run, paused first if it goes on.
    void stepOnce();
    // The record the step just taken by stepOnce began from, while that step is the run's
    // newest.
    std::optional<int> singleStepFrom() const { return runControl_.singleStepFrom(); }
    // A run of the run length from the start values with the model, kept at once.
    void runNow();

    // The runs kept for comparison.
    RunArchive& archive() { return archive_; }
    const RunArchive& archive() const { return archive_; }
    // The counts held, shown over the runs and fitted to; and the last fit of them that
    // converged, none before one has or once other counts are held.
    LoadedSeries& data() { return data_; }
    const LoadedSeries& data() const { return data_; }
    std::optional<FitResult>& lastFit() { return lastFit_; }
    const std::optional<FitResult>& lastFit() const { return lastFit_; }
    // The sweep held, computing or done, and the figure it is shown by.
    LabSweep& sweep() { return sweep_; }
    const LabSweep& sweep() const { return sweep_; }
    // The parts the last report held, which the next one offers.
    ReportParts& reportParts() { return reportParts_; }
    // The lab's work as a session last saved or opened held it (labWorkOf), or as the lab
    // began; and whether the lab has been shown since. Closing the program asks to save work
    // the user has seen that differs from it.
    QByteArray& savedWork() { return savedWork_; }
    bool& labShown() { return labShown_; }

private:
    void tellRunCommanded() const;

    Population population_;
    RunControl runControl_;
    RunArchive archive_;
    LoadedSeries data_;
    std::optional<FitResult> lastFit_;
    LabSweep sweep_;
    ReportParts reportParts_;
    QByteArray savedWork_;
    bool labShown_ = false;
    std::vector<LabObserver*> observers_;
};
