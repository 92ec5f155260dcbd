#pragma once

#include "analysis/ModelFit.h"
#include "export/GraphExport.h"
#include "export/ReportParts.h"
#include "export/ReportSweep.h"
#include "simulation/ModelParameters.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QPageSize>
#include <QString>

#include <optional>
#include <vector>

// A report to hand in: a PDF a teacher reads without the program, with the date, the model
// and its method and the start values, then the parts chosen of: the main graph, the time
// plot and the phase plane with the runs shown and the data; the figures of the runs they
// show as a table; the fit's results; the sweep's settings, plot and runs. Its text is real
// text, searchable and copyable; its pictures are vectors. Its words, and its date, are the
// language's the program speaks.

// One run's line in the table of figures, its texts as the Explorer shows them.
struct ReportRun {
    QString label;
    QString drift;
    QString measuredPeriod;
    QString truePeriod;
    QString halfStepChange;
};

struct ReportContents {
    QDateTime made;
    ModelParameters model;
    PhasePoint start;
    GraphPicture graph;
    GraphPicture timePlot;
    GraphPicture phasePlane;
    // The runs the pictures show, their run first.
    std::vector<ReportRun> runs;
    // The data shown, by name, and the last fit of the model to it.
    QString dataName;
    std::optional<FitResult> fit;
    // The locale of the language the report's words are in, which writes its date.
    QLocale locale;
    ReportParts parts = {};
    // The numbers of the kept runs hidden in the Explorer, which the pictures leave out.
    std::vector<int> hiddenRuns = {};
    std::optional<ReportSweep> sweep = std::nullopt;
};

QByteArray reportPdf(const ReportContents& contents, const QPageSize& paper);
