#pragma once

#include "analysis/DataSeries.h"
#include "analysis/ModelFit.h"
#include "cli/SweepOptions.h"
#include "export/ReportParts.h"
#include "lab/Session.h"
#include "platform/SaveTarget.h"
#include "simulation/ModelParameters.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

// What a command line asks for, read and checked before anything runs or is written.

// A file to write: where it goes, and the extension that chooses its format (upper-cased,
// with its dot; empty for none).
struct OutputFile {
    platform::SaveTarget target;
    QString extension;
};

struct CommandLineRequest {
    // Window: only a session to open or a language to speak, which the window takes.
    enum class Action { Run, Window, Help, Version, ListModels } action = Action::Run;
    // The language --lang names, as typed.
    std::optional<QString> language;
    // The session --session or a FILE.veltrane names, read whole while the command line is
    // read; its start values, model and data are the base the other options change.
    std::optional<Session> session;
    PhasePoint start = DefaultStart;
    int steps = MaxStepCount;
    ModelParameters model = defaultParameters();
    // Whether --method, --step, --steps and --time-unit were given: what they set, a fitted
    // run keeps.
    bool methodGiven = false;
    bool stepGiven = false;
    bool stepsGiven = false;
    bool timeUnitGiven = false;
    // Whether --model was given: a summary then names the model even where it is the default.
    bool modelGiven = false;
    std::vector<OutputFile> tables;
    std::vector<OutputFile> graphs;
    std::vector<OutputFile> phasePlanes;
    std::vector<OutputFile> timePlots;
    std::vector<OutputFile> reports;
    // What the reports hold, and the --report-parts option as typed, if given.
    ReportParts reportParts;
    QString reportPartsOption;
    bool summary = false;
    // The counts --data names, read whole while the command line is read, or a session's.
    std::optional<DataSeries> data;
    // The session's last fit of its data; other data leave none.
    std::optional<FitResult> lastFit;
    // The fit of the model to them that a --fit option asks for, and that option as typed.
    std::optional<FitOptions> fit;
    QString fitOption;
    // The values --fit-hold holds, as typed, and that option as typed: checked against the
    // model once every option is read.
    QStringList fitHold;
    QString fitHoldOption;
    // A sweep, made instead of the single run from the same values: its axes, the first
    // varying slowest; where its rows go; the part of its grid to compute; its threads, 0
    // for one per core.
    std::vector<SweepAxis> sweeps;
    std::optional<OutputFile> sweepTable;
    std::optional<SweepShard> shard;
    int threads = 0;
};

// A command line that cannot be run: what it is about (an option as typed, with its dashes,
// or a file name) and why, as a sentence.
class UsageError : public std::runtime_error {
public:
    UsageError(const QString& subject, const QString& reason);
    // A line that names its subject itself.
    explicit UsageError(const QString& line);
    const QString& line() const { return line_; }

private:
    QString line_;
};

// Reads the program's arguments (argv[1] on), keeping file names byte for byte. Raises
// UsageError for anything it does not understand.
CommandLineRequest readCommandLine(int argc, char* argv[]);

// The run length a session brings, unless --steps says otherwise; none for the full run.
std::optional<RunLength> sessionRunLength(const CommandLineRequest& request);
// The steps a run of the request takes at the step width: --steps as given, else the
// session's run length, else a full run.
int requestedSteps(const CommandLineRequest& request, double step);

// The text --help prints, every line within 80 columns.
QString commandLineHelp();
// The text --list-models prints: each model's name, caption, equations, parameters with
// their defaults and meanings, and what its defaults show.
QString modelListText();
