#include "cli/CommandLine.h"

#include "analysis/FittedRun.h"
#include "analysis/RangeExitPhrase.h"
#include "cli/CommandLineRequest.h"
#include "cli/CommandLineText.h"
#include "cli/PrivateRuntimeFolder.h"
#include "export/FitReport.h"
#include "export/GraphExport.h"
#include "export/LabReport.h"
#include "export/NumbersTable.h"
#include "export/ObservedSeries.h"
#include "export/PhasePlanePicture.h"
#include "export/RunSummary.h"
#include "export/SpokenPhrase.h"
#include "export/SweepTable.h"
#include "export/TableFormText.h"
#include "export/TimePlotPicture.h"
#include "graph/HeadlessGraph.h"
#include "lab/Language.h"
#include "lab/MessageText.h"
#include "lab/SessionHost.h"
#include "lab/SweepJob.h"
#include "platform/ErrorReport.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/PipeTargets.h"
#include "platform/SaveNotices.h"
#include "platform/StandardStreams.h"
#include "simulation/Population.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>

namespace {

enum ExitStatus { Success = 0, WriteFailed = 1, NotUnderstood = 2 };

// One line, whatever the names and values in it hold.
void printError(const QString& line) {
    std::fprintf(stderr, "veltrane: %s\n", oneLine(line).toLocal8Bit().constData());
}

// Writes one file; a failure is reported with the file's name.
template <typename Save> bool writeFile(const OutputFile& file, Save&& save) {
    try {
        save();
        return true;
    } catch (const std::exception& error) {
        printError(file.target.shown() + QStringLiteral(": ") +
                   platform::errorReportText(QString::fromLocal8Bit(error.what())));
        return false;
    }
}

// Saves a picture, drawn once if any file asks for it, to every file; false at the first
// that fails.
template <typename Draw> bool savePictures(const std::vector<OutputFile>& files, Draw&& draw) {
    if (files.empty())
        return true;
    const GraphPicture picture = draw();
    for (const OutputFile& file : files) {
        if (!writeFile(file, [&] { SaveGraph(file.target, file.extension, picture); }))
            return false;
    }
    return true;
}

// Prints the text on standard output and flushes it. A full device, a reader that left or a
// closed output is a failed write like any other, worded as a file's: the cause is the one
// the failing call gave, read before anything else can change it.
bool printedOnStandardOutput(const char* text) {
    if (std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0)
        return true;
    const int code = platform::standardOutputFailure(errno);
    printError(
        QStringLiteral("standard output: ") +
        platform::errorReportText(QString::fromLocal8Bit(platform::EInOutError(code).what())));
    return false;
}

// The fitted model's run follows its data: it counts time in the data's unit unless one was
// named, and what nobody chose of method, step and length is set so that the run covers the
// data's span. Given by its option, or brought by a session as
// other than the program's own, a value counts as chosen.
void followTheData(const CommandLineRequest& request, ModelParameters& parameters, int& steps) {
    const ModelParameters programs = defaultParameters();
    const FittedRun fitted = fittedRunOf(*request.data);
    if (!request.timeUnitGiven)
        parameters.timeUnit = fittedTimeUnit(*request.data);
    if (!request.methodGiven && parameters.method == programs.method)
        parameters.method = fitted.method;
    if (!request.stepGiven && parameters.step == programs.step)
        parameters.step = fitted.step;
    if (!request.stepsGiven && !sessionRunLength(request))
        steps = stepsToCover(*request.data, parameters.step);
}

// A run that left the range is said on standard error, with where and why: its files end at
// the last state in range, and tables have no room to say so.
void reportLeftRange(const Population& model) {
    const auto left = model.leftRangeAt();
    if (!left)
        return;
    const double time = double((long double)*left * model.parameters().step);
    printError(CommandLineText::tr("The run left the range at step %1 (time %2): %3; what is "
                                   "written ends at step %4.")
                   .arg(*left)
                   .arg(QString::fromStdString(platform::shortestText(time)))
                   .arg(spoken(rangeExitPhrase(*model.rangeExit())))
                   .arg(model.stepCount()));
}

// A reading of the data open to doubt is said on standard error, as the Explorer's summary
// says it; the command goes on.
void reportDoubtfulData(const std::optional<DataSeries>& data) {
    if (!data || !data->form)
        return;
    if (const QString doubt = tableFormDoubt(*data->form); !doubt.isEmpty())
        printError(excerptOf(QString::fromStdString(data->name)) + QStringLiteral(": ") + doubt);
}

// The figures of the first runs of the plan, in the grid's order, on one thread a core.
std::vector<RunNumbers> sweepNumbers(const SweepPlan& plan, std::int64_t runs) {
    std::vector<RunNumbers> numbers;
    numbers.reserve(std::size_t(runs));
    runSweep(plan, {0, runs}, sweepThreads(),
             {[&](const SweepRow& row) { numbers.push_back(row.numbers); }});
    return numbers;
}

int runAndWrite(char* program, const CommandLineRequest& request, const QString& catalogue,
                const ProgramWindows& windows) {
    const PrivateRuntimeFolder runtimeFolder;
    // No window is shown, so no display is needed, whatever the desktop's setting.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object sees the program's name only: it takes options of its own
    // from its arguments, and a file name must never be read as one.
    int applicationArgc = 1;
    char* applicationArgv[] = {program, nullptr};
    const std::unique_ptr<QCoreApplication> app =
        windows.application(applicationArgc, applicationArgv);
    speak(*app, catalogue);
    // A command writes into pipes and devices as any command does.
    platform::setPipeTargetsAllowed(true);
    reportDoubtfulData(request.data);

    // A fit that converged gives the run its coefficients and start values; one that did not
    // changes nothing.
    ModelParameters parameters = request.model;
    PhasePoint start = request.start;
    int steps = requestedSteps(request, parameters.step);
    std::optional<FitResult> lastFit = request.lastFit;
    if (request.fit) {
        FitOptions options = *request.fit;
        options.model = parameters.coefficients;
        options.start = start;
        const FitResult fit = fitModel(*request.data, options);
        if (!printedOnStandardOutput(fitReport(fit).c_str()))
            return WriteFailed;
        if (fit.converged) {
            parameters.coefficients = fit.values().coefficients;
            start = fit.values().start;
            lastFit = fit;
            followTheData(request, parameters, steps);
        }
    }
    // An end time is reached in steps of the width the run takes in the end.
    if (sessionRunLength(request))
        steps = requestedSteps(request, parameters.step);

    HeadlessGraph view;
    Population model;
    model.addObserver(view);
    model.start(parameters, start);
    advance(model, steps);
    reportLeftRange(model);
    if (request.summary) {
        if (!printedOnStandardOutput(runSummary(model, request.modelGiven).c_str()))
            return WriteFailed;
    }
    for (const OutputFile& file : request.tables) {
        if (!writeFile(file, [&] {
                SaveNumbersTable(file.target, model.log(), model.stepCount(),
                                 tableFormatOfExtension(file.extension));
            }))
            return WriteFailed;
    }
    const auto graph = [&] {
        return populationGraph(model.log(), model.stepCount(), HeadlessGraph::Size, view.picture());
    };
    if (!savePictures(request.graphs, graph))
        return WriteFailed;
    // The data, given, show over the run as the Explorer shows the data it holds, and a
    // session's kept runs beside it.
    const std::shared_ptr<const ObservedData> observed =
        request.data ? observedSeries(*request.data) : nullptr;
    RunArchive archive;
    if (request.session)
        archive.restore(keptRunsOf(*request.session));
    const std::deque<KeptRun>& kept = archive.runs();
    if (!savePictures(request.phasePlanes,
                      [&] {
                          return phasePlanePicture(model, DefaultPhasePlaneSize, comparedRuns(kept),
                                                   observed);
                      }) ||
        !savePictures(request.timePlots, [&] {
            return timePlotPicture(model, DefaultTimePlotSize, comparedRuns(kept), observed, steps);
        }))
        return WriteFailed;
    if (request.reports.empty())
        return Success;
    // The report counts the run among the kept runs, as the window keeps a run that ends.
    if (model.stepCount() > 0)
        archive.keep(keptRunOf(model));
    // A session's sweep is made anew, as opening it in the window makes it, where a report
    // holds it.
    std::vector<RunNumbers> swept;
    std::optional<LabSweepState> sweep;
    if (request.reportParts.sweep && request.session && request.session->sweep) {
        const SessionSweep& saved = *request.session->sweep;
        const std::int64_t runs = saved.runsMade.value_or(saved.plan.runCount());
        swept = sweepNumbers(saved.plan, runs);
        sweep = LabSweepState{saved.plan, swept, saved.figure,
                              runs < saved.plan.runCount() ? LabSweepState::Standing::Cancelled
                                                           : LabSweepState::Standing::Done};
    }
    const LabState lab{parameters,   start,   model, graph(),        archive.runs(),
                       request.data, lastFit, steps, spokenLocale(), request.reportParts,
                       sweep};
    for (const OutputFile& file : request.reports)
        if (!writeFile(file, [&] { SaveLabReport(file.target, lab); }))
            return WriteFailed;
    return Success;
}

// A sweep draws nothing, and writes one table.
int sweepAndWrite(const CommandLineRequest& request) {
    platform::setPipeTargetsAllowed(true);
    const OutputFile& file = *request.sweepTable;
    const bool written = writeFile(file, [&] {
        saveSweepTable(
            file.target, sweepPlanOf(request), sweepRangeOf(request), sweepThreadsOf(request),
            isFirstSweepPart(request) ? SweepTableHeader::Written : SweepTableHeader::LeftOut);
    });
    return written ? Success : WriteFailed;
}

int printed(const QString& text) {
    return printedOnStandardOutput(text.toLocal8Bit().constData()) ? Success : WriteFailed;
}

} // namespace

int runCommandLine(int argc, char* argv[], const ProgramWindows& windows) {
    platform::setSaveNoticeHook(printError);
    // The command line is read, and answered, in the language it names before anything is
    // drawn; the application object that speaks for it goes before the one that draws.
    CommandLineRequest request;
    QString catalogue;
    {
        int applicationArgc = 1;
        QCoreApplication reading(applicationArgc, argv);
        const std::optional<QString> named = languageNamedIn(argc, argv);
        QString unknown;
        catalogue = languageToSpeak(named, &unknown);
        speak(reading, catalogue);
        if (named && !unknown.isEmpty())
            printError(QStringLiteral("--lang: Unknown language \"%1\"; English is spoken.")
                           .arg(excerptOf(unknown)));
        try {
            request = readCommandLine(argc, argv);
        } catch (const UsageError& error) {
            printError(error.line());
            return NotUnderstood;
        }
        switch (request.action) {
        case CommandLineRequest::Action::Help:
            return printed(commandLineHelp());
        case CommandLineRequest::Action::Version:
            return printed(QStringLiteral("veltrane " VELTRANE_VERSION "\n"));
        case CommandLineRequest::Action::ListModels:
            return printed(modelListText());
        case CommandLineRequest::Action::Window:
        case CommandLineRequest::Action::Run:
            break;
        }
        if (!request.sweeps.empty())
            return sweepAndWrite(request);
    }
    if (request.action == CommandLineRequest::Action::Window)
        return windows.open(argv[0], catalogue, request.session);
    return runAndWrite(argv[0], request, catalogue, windows);
}
