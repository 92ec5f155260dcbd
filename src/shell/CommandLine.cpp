/*
 * Runs the simulation from the command line without a window and writes what was asked for. The
 * arguments become a Request, checked in full before anything runs: a bad number, an empty file
 * name or an unknown graph format ends as a UsageError, one line on stderr and status 2. Help and
 * version are answered without an application object. Otherwise runAndWrite starts the model with
 * a HeadlessGraph watching it, advances it, prints the summary and writes the tables, graphs and
 * phase planes in that order, stopping with status 1 at the first that fails.
 */
#include "shell/CommandLine.h"

#include "export/FileExtension.h"
#include "export/GraphExport.h"
#include "export/NumbersTable.h"
#include "export/PhasePlanePicture.h"
#include "export/RunSummary.h"
#include "graph/HeadlessGraph.h"
#include "platform/ErrorReport.h"
#include "shell/ApplicationSetup.h"
#include "simulation/Population.h"

#include <QApplication>
#include <QCommandLineParser>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

// The process's exit status: a script can tell a mistyped command line (2), where nothing ran,
// from a run whose file could not be written (1).
enum ExitStatus { Success = 0, WriteFailed = 1, NotUnderstood = 2 };

// What a command line asks for.
struct Request {
    enum class Action { Run, Help, Version } action = Action::Run;
    // These values are what a command line without options runs; readCommandLine passes each back
    // as the fallback for its own option.
    int foxes = int(DefaultStart.foxes);
    int rabbits = int(DefaultStart.rabbits);
    int steps = MaxStepCount;
    QStringList tables;
    QStringList graphs;
    QStringList phasePlanes;
    bool summary = false;
};

// A command line that cannot be run, with the line that says why.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

void printError(const QString& message) {
    std::fprintf(stderr, "veltrane: %s\n", qPrintable(message));
}

QString graphExtensions() {
    QStringList extensions;
    for (const GraphFormat& format : graphFormats())
        extensions << QString::fromLatin1(format.extension).toLower();
    return extensions.join(QLatin1Char(' '));
}

// The options, each described on one line of the help.
class Options {
public:
    // Kept as members so that a value is read with the same object that was registered with the
    // parser, not with its name repeated as a string.
    QCommandLineOption help{{"h", "help"}, "Show this help and exit."};
    QCommandLineOption version{"version", "Show the version and exit."};
    QCommandLineOption foxes{"foxes", "Foxes at the start, 0 to 2000 (default 200).", "N"};
    QCommandLineOption rabbits{"rabbits", "Rabbits at the start, 0 to 900000 (default 90000).",
                               "N"};
    QCommandLineOption steps{"steps", "Steps to run, 0 to 32000 (default 32000, a full run).", "N"};
    QCommandLineOption table{"table", "Save the numbers: .csv as CSV, others tab-separated.",
                             "FILE"};
    QCommandLineOption graph{"graph", "Save the graph; the extension chooses the format.", "FILE"};
    QCommandLineOption phasePlane{"phase-plane", "Save the phase plane, in any graph format.",
                                  "FILE"};
    QCommandLineOption summary{"summary", "Print the run's figures, one key: value a line."};

    explicit Options(QCommandLineParser& parser) {
        parser.setApplicationDescription(
            QStringLiteral("Runs the foxes and rabbits without a window and saves the numbers "
                           "and the graph.\nGraph files: %1\nWithout arguments the window "
                           "opens.")
                .arg(graphExtensions()));
        parser.addOptions(
            {help, version, foxes, rabbits, steps, table, graph, phasePlane, summary});
    }
};

// In place of the toolkit's line, which would need the application object for the name.
QString usageLine() {
    return QStringLiteral("Usage: veltrane [--foxes N] [--rabbits N] [--steps N] [--table FILE]... "
                          "[--graph FILE]... [--phase-plane FILE]... [--summary]\n");
}

// The one value of a whole-number option, or its default when it is not given.
int wholeNumber(const QCommandLineParser& parser, const QCommandLineOption& option,
                int defaultValue, int maximum) {
    const QString name = QStringLiteral("--") + option.names().constFirst();
    const QStringList values = parser.values(option);
    if (values.isEmpty())
        return defaultValue;
    // A number given twice has no single meaning and is refused, unlike the file options, which
    // may repeat to write several files.
    if (values.size() > 1)
        throw UsageError(QStringLiteral("%1 is given more than once").arg(name));
    const QString& text = values.constFirst();
    // toInt would also take a sign or surrounding spaces, so the characters are checked first.
    // Nine digits at most, up to 999999999, fit an int, so toInt cannot overflow below. With a
    // maximum of 2000, "0200" is read as 200, while "-1", "2e3" and "2001" are refused.
    const bool digitsOnly =
        !text.isEmpty() && text.size() <= 9 &&
        std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digitsOnly || text.toInt() > maximum)
        throw UsageError(QStringLiteral("%1 takes a whole number from 0 to %2, not \"%3\"")
                             .arg(name)
                             .arg(maximum)
                             .arg(text));
    return text.toInt();
}

QStringList fileNames(const QCommandLineParser& parser, const QCommandLineOption& option) {
    const QStringList names = parser.values(option);
    // An option given as --table= has an empty value, which compares equal to a null QString. It
    // is refused here, before the run, rather than when the file would be written.
    if (names.contains(QString()))
        throw UsageError(QStringLiteral("--%1 needs a file name").arg(option.names().constFirst()));
    return names;
}

// Every graph file's format is known before anything is run or written.
void checkGraphFormats(const QStringList& names) {
    for (const QString& name : names) {
        const QString extension = fileExtension(name);
        if (!graphFormatFor(extension))
            throw UsageError(name + QStringLiteral(": ") +
                             platform::errorReportText(
                                 QString::fromStdString(EUnsupportedGraphType(extension).what())));
    }
}

Request readCommandLine(const QStringList& arguments, QString& helpText) {
    QCommandLineParser parser;
    const Options options(parser);
    // The toolkit's help text begins with its own usage line; taking the text from the second line
    // on drops it, and usageLine stands in its place.
    helpText = usageLine() + parser.helpText().section(QLatin1Char('\n'), 1);
    // parse only reports a failure, where process would print it and exit by itself, and it reads
    // the list it is given, so no application object is needed yet.
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        throw UsageError(
            QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
    Request request;
    if (parser.isSet(options.help))
        request.action = Request::Action::Help;
    else if (parser.isSet(options.version))
        request.action = Request::Action::Version;
    request.foxes = wholeNumber(parser, options.foxes, request.foxes, MaxStartFoxes);
    request.rabbits = wholeNumber(parser, options.rabbits, request.rabbits, MaxStartRabbits);
    request.steps = wholeNumber(parser, options.steps, request.steps, MaxStepCount);
    request.tables = fileNames(parser, options.table);
    request.graphs = fileNames(parser, options.graph);
    request.phasePlanes = fileNames(parser, options.phasePlane);
    request.summary = parser.isSet(options.summary);
    checkGraphFormats(request.graphs + request.phasePlanes);
    return request;
}

// Writes one file; a failure is reported with the file's name.
template <typename Save> bool writeFile(const QString& name, Save&& save) {
    try {
        save();
        return true;
    } catch (const std::exception& error) {
        printError(name + QStringLiteral(": ") +
                   platform::errorReportText(QString::fromStdString(error.what())));
        return false;
    }
}

int runAndWrite(char* program, const Request& request) {
    // No window is shown, so no display is needed, whatever the desktop's setting.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object sees the program's name only: it takes options of its own
    // from its arguments, and a file name must never be read as one.
    int applicationArgc = 1;
    // The toolkit's application object refers to argc and this array for as long as it lives, so
    // both are locals declared before it. The null pointer ends the array, as in the argv that
    // main receives.
    char* applicationArgv[] = {program, nullptr};
    VeltraneApplication app(applicationArgc, applicationArgv);

    HeadlessGraph view;
    Population model;
    // The view is added before the start, so it sees the run from its beginning; declared before
    // the model, it also outlives it.
    model.addObserver(view);
    // Rabbits come first in the start point and foxes second; both are doubles, so swapping them
    // would compile unnoticed.
    model.start(defaultParameters(), {double(request.rabbits), double(request.foxes)});
    advance(model, request.steps);
    // Printed before any file is written, so the figures come out even if a save then fails.
    if (request.summary)
        std::fputs(runSummary(model).c_str(), stdout);
    // Files written before a failure stay; those after it are not tried.
    for (const QString& name : request.tables) {
        if (!writeFile(name, [&] {
                SaveNumbersTable(name, model.log(), model.stepCount(), tableFormatFor(name));
            }))
            return WriteFailed;
    }
    const GraphPicture graph =
        populationGraph(model.log(), model.stepCount(), HeadlessGraph::Size, view.picture());
    for (const QString& name : request.graphs) {
        if (!writeFile(name, [&] { SaveGraph(name, fileExtension(name), graph); }))
            return WriteFailed;
    }
    // Made only when asked for, and once for all of its files.
    if (!request.phasePlanes.isEmpty()) {
        const GraphPicture plane = phasePlanePicture(model);
        for (const QString& name : request.phasePlanes) {
            if (!writeFile(name, [&] { SaveGraph(name, fileExtension(name), plane); }))
                return WriteFailed;
        }
    }
    return Success;
}

} // namespace

int runCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    // Element 0, the program's name, stays in the list because parse skips the first element.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString helpText;
    Request request;
    try {
        request = readCommandLine(arguments, helpText);
    } catch (const UsageError& error) {
        printError(QString::fromStdString(error.what()));
        return NotUnderstood;
    }
    switch (request.action) {
    case Request::Action::Help:
        std::fputs(qPrintable(helpText), stdout);
        return Success;
    case Request::Action::Version:
        std::puts("veltrane " VELTRANE_VERSION);
        return Success;
    case Request::Action::Run:
        break;
    }
    return runAndWrite(argv[0], request);
}
