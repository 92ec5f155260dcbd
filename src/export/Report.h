#pragma once

#include "analysis/ModelFit.h"
#include "export/GraphExport.h"
#include "simulation/ModelParameters.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QPageSize>
#include <QString>

#include <optional>
#include <vector>

// A report to hand in: a PDF a teacher reads without the program, with the date, the model
// and its method, the start values, the main graph, the time plot and the phase plane with
// every shown run and the data, the figures of each kept run as a table, and the fit's
// results when there is one. Its text is real text, searchable and copyable; its pictures
// are vectors. Its words are the user's language's.

// One kept run's line in the table of figures, its texts as the Explorer shows them.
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
    std::vector<ReportRun> runs;
    // The data shown, by name, and the last fit of the model to it.
    QString dataName;
    std::optional<FitResult> fit;
    // The locale of the language the report's words are in, which writes its date.
    QLocale locale;
};

QByteArray reportPdf(const ReportContents& contents, const QPageSize& paper);
