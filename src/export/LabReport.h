#pragma once

#include "analysis/DataSeries.h"
#include "analysis/KeptRun.h"
#include "analysis/ModelFit.h"
#include "export/Report.h"
#include "export/ReportSweep.h"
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
    // The parts the report is to hold.
    ReportParts parts = {};
    // The sweep the lab holds; none before the first.
    std::optional<LabSweepState> sweep = std::nullopt;
};

// What the report shows. Its pictures show the runs the Explorer shows, as it draws them at
// their opening size, with the data: the window's run as the run, or, where it stands at its
// start, the newest kept run shown; the kept runs shown beside it. The table of figures
// describes those runs, the pictures' run first, each as the list of kept runs gives it;
// the runs hidden in the Explorer are named as left out.
ReportContents labReport(const LabState& lab, const QDateTime& made);

// Writes the report on the locale's paper. Raises EFCreateError when the file cannot be
// created and EInOutError when writing it fails.
void SaveLabReport(const platform::SaveTarget& target, const LabState& lab);
