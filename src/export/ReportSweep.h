#pragma once

#include "analysis/RunNumbers.h"
#include "analysis/SweepFigure.h"
#include "analysis/SweepPlan.h"
#include "export/GraphExport.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <span>
#include <vector>

// A sweep as the lab holds it: its plan, the runs done so far in the grid's order, the figure
// it is shown by, and how it stands.
struct LabSweepState {
    enum class Standing { Done, Computing, Cancelled, Stopped };

    SweepPlan plan;
    std::span<const RunNumbers> done;
    SweepFigure figure = SweepFigure::Drift;
    Standing standing = Standing::Done;
};

// The sweep as a report shows it, every text in the language spoken: its settings, a line
// each; its plot; and a table of its runs, with a note where the table holds only some.
struct ReportSweep {
    QStringList settings;
    GraphPicture plot;
    QStringList headings;
    std::vector<QStringList> rows;
    QString tableNote;
};

// The most runs a report's table of a sweep lists: a page or two.
inline constexpr std::size_t MostReportedSweepRuns = 50;

// The runs of the sweep's table, by index into the runs done: every one up to
// MostReportedSweepRuns, and beyond that as many spread evenly over them, the first and the
// last among them.
std::vector<std::size_t> reportedSweepRuns(std::size_t done);

// The sweep with its plot marking the present model's values.
ReportSweep reportSweep(const LabSweepState& sweep, const SweepPoint& present);
