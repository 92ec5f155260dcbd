#pragma once

#include "analysis/LoadedSeries.h"
#include "analysis/ModelFit.h"
#include "analysis/RunArchive.h"
#include "export/GraphExport.h"
#include "export/ReportParts.h"
#include "lab/LabSweep.h"
#include "simulation/ModelParameters.h"
#include "simulation/Population.h"
#include "simulation/RunLength.h"

#include <QByteArray>

#include <optional>

// What the Explorer asks of the main window, whose run it shows and whose model it sets.
class ExplorerHost {
public:
    virtual ~ExplorerHost() = default;

    // The window's run and whether it is stepping, and its graph as the window shows it.
    virtual const Population& population() const = 0;
    virtual GraphPicture graphPicture() const = 0;
    virtual bool running() const = 0;
    // The one model the program runs: the window's next run from time 0 takes it. Set, and
    // likewise the start values, the run begins anew unless it goes on, with the buttons as
    // the window's Return leaves them.
    virtual const ModelParameters& model() const = 0;
    virtual void setModel(const ModelParameters& model) = 0;
    // The start values the window's next run from time 0 takes, exactly as set; set, they
    // show in its fields as near as the fields hold them, and the run begins anew from them
    // unless it goes on.
    virtual PhasePoint startValues() const = 0;
    virtual void setStartValues(PhasePoint start) = 0;
    // How long the window's runs from time 0 go, and Run Now's and the sweeps': set, the run
    // begins anew as after a new model, unless the length is the same steps said another way.
    virtual const RunLength& runLength() const = 0;
    virtual void setRunLength(const RunLength& length) = 0;
    // Stops the window's run and takes it back to time 0, as the window's Return does.
    virtual void returnToStart() = 0;
    // One step of the window's run, paused first if it goes on, with the buttons as Pause
    // leaves them.
    virtual void stepOnce() = 0;
    // The record the step just taken by stepOnce began from, while that step is the run's
    // newest.
    virtual std::optional<int> singleStepFrom() const = 0;
    // The runs kept for comparison.
    virtual RunArchive& archive() = 0;
    // The counts the program holds, shown over the runs and fitted to; and the last fit of
    // them that converged, none before one has or once other counts are held.
    virtual LoadedSeries& data() = 0;
    virtual std::optional<FitResult>& lastFit() = 0;
    // The sweep the lab holds, computing or done, and the figure it is shown by: it stays
    // while the Explorer comes and goes.
    virtual LabSweep& sweep() = 0;
    // The parts the last report held, which the next one offers: kept while the Explorer
    // comes and goes, as long as the program runs.
    virtual ReportParts& reportParts() = 0;
    // The lab's work as a session last saved or opened held it (labWorkOf), or as the program
    // began; and whether the lab has been shown since. Closing the program asks to save work
    // the user has seen that differs from it.
    virtual QByteArray& savedWork() = 0;
    virtual bool& labShown() = 0;
    // A run of the run length from the window's start values with the model, kept at once.
    virtual void runNow() = 0;
    // The window's Start or Pause, whichever it offers, as its click does.
    virtual void startOrPause() = 0;
    // How long a full run of the window takes: 0 as fast as possible, else seconds.
    virtual int runSeconds() const = 0;
    virtual void setRunSeconds(int seconds) = 0;
};
