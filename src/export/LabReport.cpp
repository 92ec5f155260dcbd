#include "export/LabReport.h"

#include "analysis/QuotedText.h"

#include "export/FigureText.h"
#include "export/ObservedSeries.h"
#include "export/PhasePlanePicture.h"
#include "export/RunsTable.h"
#include "export/SpokenSeries.h"
#include "export/TimePlotPicture.h"
#include "platform/Paper.h"
#include "platform/SafeFile.h"

namespace {

QString figure(const std::string& text) {
    return QString::fromStdString(textOrDash(text));
}

ReportRun reportRun(const KeptRun& run) {
    const KeptRunFigures& figures = run.figures();
    return {QString::fromStdString(keptRunLabel(run)), figure(driftText(figures.run.drift)),
            figure(periodText(figures.run.measuredPeriod)), figure(periodText(figures.truePeriod)),
            figure(changeText(figures.halfStepChange))};
}

} // namespace

ReportContents labReport(const LabState& lab, const QDateTime& made) {
    const auto observed = lab.data ? observedSeries(*lab.data) : nullptr;
    ReportContents contents{
        made,
        lab.model,
        lab.start,
        lab.graph,
        timePlotPicture(lab.run, DefaultTimePlotSize, comparedRuns(lab.keptRuns), observed,
                        lab.plannedSteps),
        phasePlanePicture(lab.run, DefaultPhasePlaneSize, comparedRuns(lab.keptRuns), observed),
        {},
        // A name from a file or a session by its beginning, on one line of the page.
        lab.data ? QString::fromStdString(excerpt(spokenSeries(*lab.data).name)) : QString(),
        lab.fit,
        lab.locale};
    for (const KeptRun& run : lab.keptRuns)
        contents.runs.push_back(reportRun(run));
    return contents;
}

void SaveLabReport(const platform::SaveTarget& target, const LabState& lab) {
    platform::saveWholeFile(
        target, reportPdf(labReport(lab, QDateTime::currentDateTime()), platform::localePaper()));
}
