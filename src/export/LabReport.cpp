#include "export/LabReport.h"

#include "analysis/QuotedText.h"
#include "analysis/TrueOrbit.h"
#include "analysis/TruePeriod.h"

#include "export/FigureText.h"
#include "export/ObservedSeries.h"
#include "export/PhasePlanePicture.h"
#include "export/RunsTable.h"
#include "export/SpokenSeries.h"
#include "export/TimePlotPicture.h"
#include "graph/PictureText.h"
#include "platform/Paper.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>

namespace {

class LabReportText {
    Q_DECLARE_TR_FUNCTIONS(LabReportText)
};

QString figure(const std::string& text) {
    return QString::fromStdString(textOrDash(text));
}

ReportRun reportRun(QString label, const KeptRunFigures& figures) {
    return {std::move(label), figure(driftText(figures.run.drift)),
            figure(periodText(figures.run.measuredPeriod)), figure(periodText(figures.truePeriod)),
            figure(changeText(figures.halfStepChange))};
}

bool sameRecords(std::span<const PopulationRecord> a, std::span<const PopulationRecord> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const PopulationRecord& x, const PopulationRecord& y) {
                          return x.time == y.time && x.rabbits == y.rabbits && x.foxes == y.foxes;
                      });
}

// What the pictures show: their run, the window's or a kept one, and the kept runs shown
// beside it. The window's run, once kept, is that kept run, drawn and listed once.
struct ShownRuns {
    // The kept run that is the pictures' run; none where the window's run is.
    const KeptRun* kept = nullptr;
    std::vector<const KeptRun*> beside;
    std::vector<int> hidden;
};

ShownRuns shownRuns(const LabState& lab) {
    ShownRuns shown;
    const bool windowRuns = lab.run.stepCount() > 0;
    for (const KeptRun& run : lab.keptRuns) {
        if (!run.shown)
            shown.hidden.push_back(run.number);
        else if (windowRuns && !shown.kept && run.parameters == lab.run.parameters() &&
                 sameRecords(run.records, lab.run.records()))
            shown.kept = &run;
    }
    if (!windowRuns)
        for (const KeptRun& run : lab.keptRuns)
            if (run.shown)
                shown.kept = &run;
    for (const KeptRun& run : lab.keptRuns)
        if (run.shown && &run != shown.kept)
            shown.beside.push_back(&run);
    return shown;
}

// The pictures' run as the phase plane and the time plot take it.
ShownRun pictureRun(const LabState& lab, const KeptRun* kept) {
    if (!kept || lab.run.stepCount() > 0)
        return shownRunOf(lab.run);
    const KeptRunFigures& figures = kept->figures();
    return {kept->parameters, kept->records, kept->leftRangeAt, figures.truePeriod,
            figures.halfStepChange};
}

// A kept run as the pictures' run is named by its number, as the table names it.
std::string timePlotLabel(const KeptRun& run) {
    const QString number = QString::number(run.number);
    return (run.leftRangeAt ? PictureText::tr("#%1, left the range at step %2")
                                  .arg(number, QString::number(*run.leftRangeAt))
                            : PictureText::tr("#%1").arg(number))
        .toStdString();
}

std::string phasePlaneLabel(const KeptRun& run) {
    return PictureText::tr("#%1: %2")
        .arg(QString::number(run.number), QString::fromStdString(runLabel(run.parameters)))
        .toStdString();
}

// The main graph of a kept run, as the window showed it while the run went.
GraphPicture keptRunGraph(const KeptRun& run, QSize size) {
    auto log = std::make_shared<PopulationLog>();
    std::copy(run.records.begin(), run.records.end(), log->begin());
    GraphPicture drawn = populationGraph(*log, int(run.records.size()) - 1, size, {});
    drawn.draw = [log, draw = std::move(drawn.draw)](platform::Canvas& canvas, int scale) {
        draw(canvas, scale);
    };
    return drawn;
}

void drawPictures(const LabState& lab, const ShownRuns& shown, ReportContents& contents) {
    const auto observed = lab.data ? observedSeries(*lab.data) : nullptr;
    const ShownRun run = pictureRun(lab, shown.kept);
    const PhasePoint start{run.records.front().rabbits, run.records.front().foxes};
    const std::vector<PhasePoint> orbit = trueOrbit(run.parameters.coefficients, start);
    // Drawn from the lab's own kept runs, which outlive the report's pictures.
    std::vector<ComparedRun> beside = comparedRuns(lab.keptRuns);
    if (shown.kept)
        std::erase_if(beside,
                      [&](const ComparedRun& run) { return run.number == shown.kept->number; });
    const bool keptIsRun = shown.kept && lab.run.stepCount() == 0;
    const int planned = keptIsRun ? int(run.records.size()) - 1 : lab.plannedSteps;
    TimePlot plot = timePlotOf(run, orbit, beside, observed, planned);
    PhasePlane plane = phasePlaneOf(run, orbit, beside, observed);
    if (shown.kept) {
        plot.runLabel = timePlotLabel(*shown.kept);
        plane.runLabel = phasePlaneLabel(*shown.kept);
    }
    contents.graph = keptIsRun ? keptRunGraph(*shown.kept, lab.graph.size) : lab.graph;
    contents.timePlot = timePlotPicture(std::move(plot), DefaultTimePlotSize, {});
    contents.phasePlane = phasePlanePicture(std::move(plane), DefaultPhasePlaneSize, {});
}

// The window's own run, not kept, by the step it stands at and what makes it.
QString windowRunLabel(const Population& run) {
    const PopulationRecord& first = run.first();
    return LabReportText::tr("In the window, at step %1: %2")
        .arg(
            QString::number(run.stepCount()),
            QString::fromStdString(runDescription(run.parameters(), {first.rabbits, first.foxes})));
}

std::vector<ReportRun> runsShown(const LabState& lab, const ShownRuns& shown) {
    std::vector<ReportRun> runs;
    if (shown.kept)
        runs.push_back(
            reportRun(QString::fromStdString(keptRunLabel(*shown.kept)), shown.kept->figures()));
    else if (lab.run.stepCount() > 0)
        runs.push_back(reportRun(windowRunLabel(lab.run), keptRunOf(lab.run).figures()));
    for (const KeptRun* run : shown.beside)
        runs.push_back(reportRun(QString::fromStdString(keptRunLabel(*run)), run->figures()));
    return runs;
}

} // namespace

ReportContents labReport(const LabState& lab, const QDateTime& made) {
    ReportContents contents{
        made,
        lab.model,
        lab.start,
        lab.graph,
        {},
        {},
        {},
        // A name from a file or a session by its beginning, on one line of the page.
        lab.data ? QString::fromStdString(excerpt(spokenSeries(*lab.data).name)) : QString(),
        lab.parts.fit ? lab.fit : std::nullopt,
        lab.locale,
        lab.parts};
    const ShownRuns shown = shownRuns(lab);
    if (lab.parts.pictures)
        drawPictures(lab, shown, contents);
    if (lab.parts.runs) {
        contents.runs = runsShown(lab, shown);
        contents.hiddenRuns = shown.hidden;
    }
    if (lab.parts.sweep && lab.sweep)
        contents.sweep = reportSweep(*lab.sweep, {lab.model, lab.start});
    return contents;
}

void SaveLabReport(const platform::SaveTarget& target, const LabState& lab) {
    platform::saveWholeFile(
        target, reportPdf(labReport(lab, QDateTime::currentDateTime()), platform::localePaper()));
}
