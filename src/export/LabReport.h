#pragma once

#include "analysis/DataSeries.h"
#include "analysis/KeptRun.h"
#include "analysis/ModelFit.h"
#include "export/Report.h"
#include "platform/SaveTarget.h"
#include "simulation/Population.h"

#include <QDateTime>
#include <QLocale>

#include <deque>
#include <optional>

// The report of the lab as it stands, the same from the Explorer and the command line.
struct LabState {
    // The model and start values the lab runs next.
    ModelParameters model;
    PhasePoint start;
    // The main window's run, and its graph as the window shows it.
    const Population& run;
    GraphPicture graph;
    const std::deque<KeptRun>& keptRuns;
    const std::optional<DataSeries>& data;
    const std::optional<FitResult>& fit;
    // The steps the run was asked for, which the time plot's time axis spans.
    int plannedSteps = MaxStepCount;
    // The locale of the language spoken, which writes the report's date.
    QLocale locale;
};

// What the report shows: the run's time plot and phase plane beside the kept runs shown and
// with the data, as the Explorer draws them at their opening size, and every kept run's
// figures as its list shows them.
ReportContents labReport(const LabState& lab, const QDateTime& made);

// Writes the report on the locale's paper. Raises EFCreateError when the file cannot be
// created and EInOutError when writing it fails.
void SaveLabReport(const platform::SaveTarget& target, const LabState& lab);
