/*
 * Turns the program's arguments into one request, or throws a UsageError whose single line says
 * what was wrong. A table of options holds the name of each, its help text and the function that
 * applies its value to the request. readCommandLine() first collects the arguments as typed, then
 * applies them in three passes, the session, the model and the rest, and last checks the
 * combinations that no option can judge alone. Sessions and data files are read while their
 * options are applied. commandLineHelp() prints the same table, so the help lists the options the
 * parser knows.
 */
#include "cli/CommandLineRequest.h"

#include "cli/CommandLineText.h"
#include "export/SpokenPhrase.h"
#include "export/TimeUnitWords.h"
#include "lab/MessageText.h"
#include "simulation/Models.h"

#include "analysis/LoadedSeries.h"
#include "export/FileExtension.h"
#include "export/GraphExport.h"
#include "export/GraphFormats.h"
#include "export/ParameterWords.h"
#include "platform/FileNameCheck.h"
#include "platform/Numbers.h"
#include "simulation/Models.h"

#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <set>

namespace {

// Text is wrapped at HelpWidth - 1, so a wrapped line has at most 79 characters unless a single
// word is longer, which leaves the last column of an 80-column terminal free.
constexpr int HelpWidth = 80;
constexpr int DescriptionColumn = 26;

// One argument's value, as given and as text.
struct Value {
    // The argument's own bytes, which name files and are parsed as real numbers, so that neither
    // depends on decoding them as text.
    QByteArray bytes;
    QString text;
};

// What sets an option apart from the others.
enum OptionRole {
    // Read before the others: what it brings is what they change.
    Base = 1,
    // Taken by the window: given alone, such options open it.
    ForWindow = 2,
    // Read after a session and before the others: the model whose parameters they set.
    ChoosesModel = 4,
};

// One row of the table that both the parser and the help read. Rows are filled by position, so a
// new field belongs at the end with a default, or the rows must change with it. apply gets the
// option as typed, for naming it in a refusal, and throws UsageError for a value it cannot take.
struct Option {
    const char* name;      // without its dashes
    const char* valueName; // null for an option that takes no value
    bool repeatable;
    const char* description; // one sentence or two, wrapped to the help's width
    std::function<void(CommandLineRequest&, const QString& typed, const Value&)> apply;
    int roles = 0;
    // The translation context of its description.
    const char* context = "CommandLineText";
};

// An option as given, to apply once every argument is read.
struct GivenOption {
    // Points into the vector options() returned, so that vector must outlive this and must not
    // grow meanwhile.
    const Option* option;
    QString typed;
    Value value;
};

// A whole number from 0 to the maximum, in plain decimal digits.
int wholeNumber(const QString& typed, const Value& value, int maximum) {
    const QString& text = value.text;
    // At most nine digits, so toInt() cannot overflow: 999999999 still fits an int. A sign, a
    // space or an empty value is refused; leading zeros are accepted up to that length, and 007 is
    // 7.
    bool digitsOnly = !text.isEmpty() && text.size() <= 9;
    for (const QChar c : text)
        digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
    if (!digitsOnly || text.toInt() > maximum)
        throw UsageError(typed, CommandLineText::tr("Takes a whole number from 0 to %1, not %2.")
                                    .arg(maximum)
                                    .arg(quotedExcerpt(text)));
    return text.toInt();
}

// A number in plain or scientific notation, with "." as its decimal point, that the check
// accepts; otherwise the reason, naming the value.
double realNumber(const QString& typed, const Value& value,
                  const std::function<bool(double)>& accepts, const char* what) {
    const QByteArray& bytes = value.bytes;
    double number = 0;
    // from_chars ignores the locale, so the decimal point is a dot whatever language is spoken. It
    // stops at the first character it cannot use, hence the test that it reached the end: 5x reads
    // 5 and is refused. It also reads inf and nan, so the check passed in must turn these away;
    // 1e999 comes back as an out-of-range error.
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), number);
    const bool whole = error == std::errc() && end == bytes.data() + bytes.size();
    if (!whole || !accepts(number))
        throw UsageError(typed, CommandLineText::tr("Takes %1, not %2.")
                                    .arg(CommandLineText::tr(what), quotedExcerpt(value.text)));
    return number;
}

Method methodNamedBy(const QString& typed, const Value& value) {
    if (const auto method = methodNamed(value.bytes.toStdString()))
        return *method;
    // The list is built from the method table, so the refusal names new methods without a change
    // here. The last name is taken off to stand after the "or", for which the table must not be
    // empty.
    QStringList names;
    for (const MethodName& entry : methodNames())
        names << QString::fromLatin1(entry.name.data(), qsizetype(entry.name.size()));
    const QString last = names.takeLast();
    throw UsageError(typed,
                     CommandLineText::tr("Takes %1 or %2, not %3.")
                         .arg(names.join(QStringLiteral(", ")), last, quotedExcerpt(value.text)));
}

// A time unit's name, a known unit's in the language spoken or in English.
std::string timeUnitNamedBy(const QString& typed, const Value& value) {
    const std::string unit = timeUnitTyped(value.text);
    if (!isTimeUnit(unit))
        throw UsageError(typed, CommandLineText::tr("Takes a name of 1 to %1 characters on one "
                                                    "line, not %2.")
                                    .arg(LongestTimeUnit)
                                    .arg(quotedExcerpt(value.text)));
    return unit;
}

// Why the system cannot take the name of a file to write, or nothing. Every name is checked
// while the command line is read, so that a bad one stops the command before any file is
// written.
std::optional<QString> nameRefusal(const QByteArray& name) {
    // The switch has no default, so a compiler can warn when a new problem has no message here.
    // None leaves the switch and returns nothing.
    switch (platform::fileNameProblem(name)) {
    case platform::FileNameProblem::None:
        break;
    case platform::FileNameProblem::ControlCharacter:
        return CommandLineText::tr("Holds a line break, a tab or another control character, "
                                   "which a file name cannot hold.");
    case platform::FileNameProblem::NameTooLong:
        return CommandLineText::tr("Has a file or folder name longer than the %1 bytes the "
                                   "system takes.")
            .arg(NAME_MAX);
    // PATH_MAX counts the closing null byte and NAME_MAX does not, hence the 1 taken off here
    // only.
    case platform::FileNameProblem::PathTooLong:
        return CommandLineText::tr("Is longer than the %1 bytes the system takes for a path.")
            .arg(PATH_MAX - 1);
    }
    return std::nullopt;
}

// A file to write. "-" is standard output; "-.EXT" is standard output in EXT's format.
OutputFile outputFile(const QString& typed, const Value& value) {
    if (value.bytes.isEmpty())
        throw UsageError(typed, CommandLineText::tr("Needs a file name."));
    // Only - itself and names that begin with -. stand for standard output: -.csv goes there and
    // keeps its extension, while -run.csv is a file. A file really called - can be written as ./-.
    if (value.bytes == "-" || value.bytes.startsWith("-.")) {
        const QString extension = value.bytes == "-" ? QString() : fileExtension(value.text);
        return {platform::SaveTarget::standardOutput(), extension};
    }
    if (const std::optional<QString> refusal = nameRefusal(value.bytes))
        throw UsageError(value.text, *refusal);
    return {platform::SaveTarget::fromNative(value.bytes), fileExtension(value.text)};
}

// A picture's format is known before anything is run or written: from its extension, or
// PNG for standard output without one.
OutputFile pictureFile(const QString& typed, const Value& value) {
    OutputFile file = outputFile(typed, value);
    if (file.target.isStandardOutput() && file.extension.isEmpty())
        file.extension = QStringLiteral(".PNG");
    if (!graphFormatFor(file.extension)) {
        const QString shownExtension = value.text.right(file.extension.size());
        throw UsageError(value.text,
                         QString::fromStdString(EUnsupportedGraphType(shownExtension).what()) +
                             QLatin1Char('.'));
    }
    return file;
}

// A series to fit: a built-in one by its key, or a file. A fault in the file is reported at
// its place, FILE:LINE:COLUMN.
DataSeries dataSeries(const QString& typed, const Value& value) {
    if (value.bytes.isEmpty())
        throw UsageError(typed, CommandLineText::tr("Needs a file name."));
    DataSeriesReading reading = loadSeries(value.bytes.toStdString(), FileKinds::AnyReadable);
    if (auto* series = std::get_if<DataSeries>(&reading))
        return std::move(*series);
    const DataError& error = std::get<DataError>(reading);
    const QString place =
        error.line == 0 ? QString() : QStringLiteral(":%1:%2").arg(error.line).arg(error.column);
    throw UsageError(value.text + place, spoken(error.reason));
}

// A session to open: its file read whole, or refused with the reason at its place.
Session sessionOf(const QString& typed, const Value& value) {
    if (value.bytes.isEmpty())
        throw UsageError(typed, CommandLineText::tr("Needs a file name."));
    std::variant<Session, QString> read =
        readSessionFile(value.bytes, value.text, FileKinds::AnyReadable);
    // The refusal is already a whole line, so it goes to the one-argument UsageError and the
    // option is not put in front of it.
    if (const QString* refusal = std::get_if<QString>(&read))
        throw UsageError(*refusal);
    return std::get<Session>(std::move(read));
}

// The parts a report holds: names from reportPartNames, separated by commas.
ReportParts reportPartsNamed(const QString& typed, const Value& value) {
    ReportParts parts{false, false, false, false};
    QStringList names;
    for (const ReportPartName& entry : reportPartNames())
        names << QString::fromLatin1(entry.name.data(), qsizetype(entry.name.size()));
    for (const QString& given : value.text.split(QLatin1Char(','))) {
        // names keeps the order of reportPartNames(), so the index found here picks the matching
        // member of ReportParts below. An empty name, as from runs,,fit, is not skipped but looked
        // up like the rest. takeLast() shortens the list, which does no harm because the throw
        // follows.
        const qsizetype at = names.indexOf(given);
        if (at < 0) {
            const QString last = names.takeLast();
            throw UsageError(
                typed, CommandLineText::tr("Takes %1 or %2, separated by commas, not %3.")
                           .arg(names.join(QStringLiteral(", ")), last, quotedExcerpt(given)));
        }
        parts.*(reportPartNames()[std::size_t(at)].part) = true;
    }
    return parts;
}

// A session brings the start values, the model and the data it holds; its run length, which
// --steps overrides, stays with the session.
void takeSession(CommandLineRequest& request, Session session) {
    // Overwrites these fields whole, so it must run before the options that change them;
    // readCommandLine() sees to that. The session is moved into the request last, because the
    // lines above still read it.
    request.start = session.start;
    request.model = session.model;
    request.data = session.data;
    request.lastFit = session.fit;
    request.session = std::move(session);
}

// The fit that the first of the --fit options asks for; the others change how it is made.
FitOptions& fitAskedBy(CommandLineRequest& request, const QString& typed) {
    // Makes the fit on the first call and returns the same one afterwards, so the --fit options
    // combine in any order and one of them is enough to ask for a fit. The first one typed is kept
    // in fitOption for checkFitHasData() to name.
    if (!request.fit) {
        request.fit.emplace();
        request.fitOption = typed;
    }
    return *request.fit;
}

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The model's names, for a refusal that lists them.
QString modelNames() {
    QStringList names;
    for (const ModelEntry& entry : modelTable())
        names << latin1(entry.name);
    const QString last = names.takeLast();
    return CommandLineText::tr("%1 or %2").arg(names.join(QStringLiteral(", ")), last);
}

Model modelNamedBy(const QString& typed, const Value& value) {
    if (const auto model = modelNamed(value.bytes.toStdString()))
        return *model;
    throw UsageError(
        typed,
        CommandLineText::tr("Takes %1, not %2.").arg(modelNames(), quotedExcerpt(value.text)));
}

// The place of a parameter of the request's model, or the refusal that names the model's own.
std::size_t parameterOf(const CommandLineRequest& r, const QString& typed,
                        std::string_view symbol) {
    // The symbol is looked up in the model the request holds now, so --model must have been
    // applied before. The index returned is good for that model only; setParameterTo() uses it for
    // the table entry and for the value.
    const Model model = r.model.coefficients.model;
    if (const auto index = parameterIndex(model, symbol))
        return *index;
    QStringList symbols;
    for (const ParameterEntry& entry : entryOf(model).parameters)
        symbols << latin1(entry.symbol);
    throw UsageError(
        typed, CommandLineText::tr("%1 has no parameter %2; its parameters are %3.")
                   .arg(latin1(entryOf(model).name),
                        quotedExcerpt(QString::fromUtf8(symbol.data(), qsizetype(symbol.size()))),
                        symbols.join(QStringLiteral(", "))));
}

// A value of the parameter at the index of the request's model, in its range.
void setParameterTo(CommandLineRequest& r, const QString& typed, std::size_t index,
                    const Value& value) {
    // The index must come from the same model, as parameterOf() gives it. The value is stored only
    // if realNumber() returns; a refusal throws before the assignment.
    const ParameterEntry& entry = entryOf(r.model.coefficients.model).parameters[index];
    r.model.coefficients.values[index] = realNumber(
        typed, value, [&entry](double x) { return isParameterValue(entry, x); },
        entry.aboveZero ? QT_TRANSLATE_NOOP("CommandLineText", "a finite number above 0")
                        : QT_TRANSLATE_NOOP("CommandLineText", "a finite number, 0 or more"));
}

// --set SYMBOL=VALUE: any parameter of the chosen model.
void setOption(CommandLineRequest& r, const QString& typed, const Value& value) {
    // Split at the first equals sign: K=500000 gives K and 500000. No sign gives -1 and a missing
    // symbol 0, and both are refused here; an empty number, as in K=, is left for realNumber() to
    // refuse.
    const qsizetype equals = value.bytes.indexOf('=');
    if (equals <= 0)
        throw UsageError(
            typed,
            CommandLineText::tr("Takes SYMBOL=VALUE, not %1.").arg(quotedExcerpt(value.text)));
    const QByteArray symbol = value.bytes.left(equals);
    const std::size_t index = parameterOf(r, typed, symbol.toStdString());
    const QByteArray number = value.bytes.mid(equals + 1);
    setParameterTo(r, typed, index, {number, QString::fromLocal8Bit(number)});
}

// The option that sets the coefficient, named by its role, its letter in capitals as its
// value; for a model that has it.
Option coefficientOption(const CoefficientEntry& entry) {
    // Goes the same way as --set, so the range and the refusals are the same, and a model without
    // this symbol refuses the option by listing its own parameters. Both kinds are applied in
    // typed order, so when they name the same parameter the later one wins.
    const auto apply = [symbol = entry.name](CommandLineRequest& r, const QString& typed,
                                             const Value& v) {
        setParameterTo(r, typed, parameterOf(r, typed, symbol), v);
    };
    static constexpr const char* Capitals[CoefficientCount] = {"A", "B", "C", "D"};
    return {entry.role,      Capitals[std::size_t(entry.coefficient)],
            false,           coefficientOptionHelp(entry.name),
            apply,           0,
            "ParameterWords"};
}

// Builds the whole table. Its order is the order of the help; parsing finds options by name and
// does not depend on it. The descriptions are only marked for translation here and are translated
// when the help is printed. The coefficient options come from CoefficientTable between two written
// lists, which is why the table is put together in parts.
std::vector<Option> options() {
    using R = CommandLineRequest;
    using V = const Value&;
    using T = const QString&;
    std::vector<Option> all = {
        {"help", nullptr, false, QT_TRANSLATE_NOOP("CommandLineText", "Show this help and exit."),
         [](R& r, T, V) { r.action = R::Action::Help; }},
        {"version", nullptr, false,
         QT_TRANSLATE_NOOP("CommandLineText", "Show the version and exit."),
         [](R& r, T, V) {
             // Help wins over the version and the model list wherever it is typed, as it sets the
             // action without a test. Between --version and --list-models the one typed first
             // wins.
             if (r.action == R::Action::Run)
                 r.action = R::Action::Version;
         }},
        {"lang", "CODE", false,
         QT_TRANSLATE_NOOP(
             "CommandLineText",
             "Speak the language CODE: de, en, es, fr, nl or pt_BR (default: the desktop's)."),
         [](R& r, T, V v) { r.language = v.text; }, ForWindow},
        {"session", "FILE", false,
         QT_TRANSLATE_NOOP(
             "CommandLineText",
             "Open a session: its start values, model, run length, kept runs, data and fit; the "
             "other options change them. Given alone, or as FILE.veltrane, it opens in the "
             "window."),
         [](R& r, T typed, V v) { takeSession(r, sessionOf(typed, v)); }, Base | ForWindow},
        {"foxes", "N", false,
         QT_TRANSLATE_NOOP("CommandLineText", "Foxes at the start, 0 to 2000 (default 200)."),
         [](R& r, T typed, V v) { r.start.foxes = wholeNumber(typed, v, MaxStartFoxes); }},
        {"rabbits", "N", false,
         QT_TRANSLATE_NOOP("CommandLineText", "Rabbits at the start, 0 to 900000 (default 90000)."),
         [](R& r, T typed, V v) { r.start.rabbits = wholeNumber(typed, v, MaxStartRabbits); }},
        {"steps", "N", false,
         QT_TRANSLATE_NOOP("CommandLineText",
                           "Steps to run, 0 to 32000 (default 32000, a full run)."),
         [](R& r, T typed, V v) {
             r.steps = wholeNumber(typed, v, MaxStepCount);
             // Tells a typed --steps from the default, even when both are 32000: a typed count
             // overrides the session's run length and the length that would cover the fitted data.
             r.stepsGiven = true;
         }},
        {"method", "NAME", false,
         QT_TRANSLATE_NOOP(
             "CommandLineText",
             "How each step is computed: euler (the default), semi-implicit, heun, rk4 or rk45."),
         [](R& r, T typed, V v) {
             r.model.method = methodNamedBy(typed, v);
             // A method named here is kept after a fit; without the flag, naming the default one
             // would look like no choice and the fitted run would replace it. The flags for the
             // step and the time unit serve the same end.
             r.methodGiven = true;
         }},
        {"step", "WIDTH", false,
         QT_TRANSLATE_NOOP("CommandLineText", "Time units per step, 0.001 to 50 (default 5)."),
         [](R& r, T typed, V v) {
             r.model.step = realNumber(
                 typed, v, isStep,
                 QT_TRANSLATE_NOOP("CommandLineText", "a width from 0.001 to 50 time units"));
             r.stepGiven = true;
         }},
        {"tolerance", "T", false,
         QT_TRANSLATE_NOOP("CommandLineText",
                           "Relative tolerance of rk45, 1e-14 to 1e-2 (default 1e-10)."),
         [](R& r, T typed, V v) {
             r.model.tolerance =
                 realNumber(typed, v, isTolerance,
                            QT_TRANSLATE_NOOP("CommandLineText", "a tolerance from 1e-14 to 1e-2"));
         }},
        {"time-unit", "NAME", false,
         QT_TRANSLATE_NOOP(
             "CommandLineText",
             "What the model's time counts in, as the axes and figures name it (default: time "
             "units); with --fit, the data's unit unless this names one."),
         [](R& r, T typed, V v) {
             r.model.timeUnit = timeUnitNamedBy(typed, v);
             r.timeUnitGiven = true;
         }},
    };
    std::vector<Option> models = {
        {"model", "NAME", false,
         QT_TRANSLATE_NOOP(
             "CommandLineText",
             "The model to run: lotka-volterra (the default), logistic-prey, rosenzweig-macarthur, "
             "holling-iii, beddington-deangelis or leslie-gower, with its own defaults; see "
             "--list-models."),
         [](R& r, T typed, V v) {
             // Replaces all parameters with the model's defaults, those a session brought
             // included, even when the session has the same model. That is why this option has a
             // pass of its own: applied after --set, it would undo it. Method, step, tolerance and
             // time unit are not touched.
             r.model.coefficients = defaultCoefficients(modelNamedBy(typed, v));
             r.modelGiven = true;
         },
         ChoosesModel},
        {"set", "SYMBOL=VALUE", true,
         QT_TRANSLATE_NOOP("CommandLineText",
                           "Set a parameter of the model by its symbol, as --list-models names "
                           "them (--set K=500000)."),
         [](R& r, T typed, V v) { setOption(r, typed, v); }},
        {"list-models", nullptr, false,
         QT_TRANSLATE_NOOP("CommandLineText",
                           "List the models with their equations, parameters and defaults, and "
                           "exit."),
         [](R& r, T, V) {
             if (r.action == R::Action::Run)
                 r.action = R::Action::ListModels;
         }},
    };
    all.insert(all.end(), std::make_move_iterator(models.begin()),
               std::make_move_iterator(models.end()));
    for (const CoefficientEntry& entry : CoefficientTable)
        all.push_back(coefficientOption(entry));
    std::vector<Option> others = {
        {"table", "FILE", true,
         QT_TRANSLATE_NOOP("CommandLineText",
                           "Save the numbers: .csv as CSV, others tab-separated."),
         [](R& r, T typed, V v) { r.tables.push_back(outputFile(typed, v)); }},
        {"graph", "FILE", true,
         QT_TRANSLATE_NOOP("CommandLineText", "Save the graph; the extension chooses the format."),
         [](R& r, T typed, V v) { r.graphs.push_back(pictureFile(typed, v)); }},
        {"phase-plane", "FILE", true,
         QT_TRANSLATE_NOOP("CommandLineText", "Save the phase plane, in any graph format."),
         [](R& r, T typed, V v) { r.phasePlanes.push_back(pictureFile(typed, v)); }},
        {"time-plot", "FILE", true,
         QT_TRANSLATE_NOOP("CommandLineText", "Save the time plot, in any graph format."),
         [](R& r, T typed, V v) { r.timePlots.push_back(pictureFile(typed, v)); }},
        {"report", "FILE", true,
         QT_TRANSLATE_NOOP(
             "CommandLineText",
             "Save a report of the run as a PDF: the model, the pictures, the figures of the "
             "runs they show, the fit and a session's sweep."),
         [](R& r, T typed, V v) { r.reports.push_back(outputFile(typed, v)); }},
        {"report-parts", "LIST", false,
         QT_TRANSLATE_NOOP(
             "CommandLineText",
             "What each report holds after the model: any of pictures, runs (the runs the "
             "pictures show, with their figures), fit and sweep (a session's), separated by "
             "commas (default: all); a part with nothing to show is left out."),
         [](R& r, T typed, V v) {
             r.reportParts = reportPartsNamed(typed, v);
             r.reportPartsOption = typed;
         }},
        {"summary", nullptr, false,
         QT_TRANSLATE_NOOP("CommandLineText", "Print the run's figures, one key: value a line."),
         [](R& r, T, V) { r.summary = true; }},
        {"data", "FILE", false,
         QT_TRANSLATE_NOOP(
             "CommandLineText",
             "Counts of prey and predator over time: a CSV or TSV file, or lynx-hare for the "
             "built-in series; phase planes and time plots show them over the run."),
         [](R& r, T typed, V v) {
             r.data = dataSeries(typed, v);
             // A fit brought by the session belongs with the session's data, so it goes when other
             // data comes. The session is applied in an earlier pass, so this holds even when
             // --data is typed first.
             r.lastFit.reset();
         }},
        {"fit", nullptr, false,
         QT_TRANSLATE_NOOP(
             "CommandLineText",
             "Fit the model's parameters and the start values to the data, print them, then run "
             "the fitted model over the data's span, by rk45 at the data's spacing or finer, "
             "unless --method, --step or --steps say otherwise."),
         [](R& r, T typed, V) { fitAskedBy(r, typed); }},
        {"fit-plain-squares", nullptr, false,
         QT_TRANSLATE_NOOP("CommandLineText",
                           "Fit as --fit does, on the counts instead of their logarithms."),
         [](R& r, T typed, V) { fitAskedBy(r, typed).scale = FitScale::Plain; }},
        {"fit-fixed-start", nullptr, false,
         QT_TRANSLATE_NOOP("CommandLineText",
                           "Fit as --fit does, the start values held at the first counts."),
         [](R& r, T typed, V) { fitAskedBy(r, typed).fixedStart = true; }},
        {"fit-hold", "LIST", false,
         QT_TRANSLATE_NOOP("CommandLineText",
                           "Fit as --fit does, the values LIST names held as given: parameters "
                           "of the model by their symbols, rabbits and foxes for the start "
                           "values, separated by commas."),
         [](R& r, T typed, V v) {
             // Makes sure a fit exists, which holdFitValues() relies on when it finds names in
             // fitHold. The names are only split here and are checked after all options are
             // applied.
             fitAskedBy(r, typed);
             r.fitHold = v.text.split(QLatin1Char(','));
             r.fitHoldOption = typed;
         }},
        {"sweep", "NAME=FROM:TO:COUNT", true,
         QT_TRANSLATE_NOOP(
             "CommandLineText",
             "Instead of one run, a run for each of COUNT values of NAME (rabbits, foxes, a, b, "
             "c, d, step or tolerance) from FROM to TO; log:FROM for logarithmic spacing. "
             "Several make a grid, the first varying slowest."),
         [](R& r, T typed, V v) {
             r.sweeps.push_back(
                 sweepAxisOption(typed, v.bytes, r.sweeps, r.model.coefficients.model));
         }},
        {"sweep-table", "FILE", false,
         QT_TRANSLATE_NOOP("CommandLineText", "Save the sweep's figures, one CSV line per run."),
         [](R& r, T typed, V v) { r.sweepTable = outputFile(typed, v); }},
        {"threads", "N", false,
         QT_TRANSLATE_NOOP("CommandLineText",
                           "Threads for the sweep's runs (default: one per core)."),
         [](R& r, T typed, V v) { r.threads = sweepThreadsOption(typed, v.bytes); }},
        {"shard", "K/N", false,
         QT_TRANSLATE_NOOP(
             "CommandLineText",
             "Only the K-th of N equal parts of the sweep's runs; the parts' tables put together "
             "in order make the whole table."),
         [](R& r, T typed, V v) { r.shard = sweepShardOption(typed, v.bytes); }},
    };
    all.insert(all.end(), std::make_move_iterator(others.begin()),
               std::make_move_iterator(others.end()));
    return all;
}

// Returns a pointer into the given vector, or null for an unknown name. The empty name that
// givenOptions() makes of an argument such as -x matches no option.
const Option* optionNamed(const std::vector<Option>& all, QStringView name) {
    for (const Option& option : all)
        if (name == QLatin1String(option.name))
            return &option;
    return nullptr;
}

// At most one file goes to standard output, by "-" or by a name of its file: two would run
// into each other. The second is named as typed.
void checkStandardOutput(const CommandLineRequest& request) {
    // The count runs across the lists in this order, not in the order typed: with --graph -
    // --table -.csv the table is counted first and the graph is refused.
    int files = 0;
    for (const auto* list : {&request.tables, &request.graphs, &request.phasePlanes,
                             &request.timePlots, &request.reports})
        for (const OutputFile& file : *list)
            if (file.target.writesStandardOutput() && ++files > 1)
                throw UsageError(file.target.isStandardOutput() ? QStringLiteral("-")
                                                                : file.target.shown(),
                                 CommandLineText::tr("Only one file can go to standard output."));
}

// The parts of a report belong to one.
void checkReportParts(const CommandLineRequest& request) {
    if (!request.reportPartsOption.isEmpty() && request.reports.empty())
        throw UsageError(request.reportPartsOption,
                         CommandLineText::tr("Works only with --report."));
}

// A fit needs counts to fit.
void checkFitHasData(const CommandLineRequest& request) {
    // The data may also come from a session, so this is asked of the request and not of the
    // options typed.
    if (request.fit && !request.data)
        throw UsageError(request.fitOption,
                         CommandLineText::tr("Needs --data, the counts to fit."));
}

// The values --fit-hold names, held in the fit: each a parameter of the model the command
// line runs, or a start value.
void holdFitValues(CommandLineRequest& request) {
    // request.fit is used without a test below: names are in fitHold only after fitAskedBy() has
    // made the fit. The start values are matched before the model's symbols, and a name given
    // twice just sets its flag again.
    const Model model = request.model.coefficients.model;
    for (const QString& name : request.fitHold) {
        const std::string symbol = name.toStdString();
        if (symbol == "rabbits")
            request.fit->heldRabbits = true;
        else if (symbol == "foxes")
            request.fit->heldFoxes = true;
        else if (const std::optional<std::size_t> place = parameterIndex(model, symbol))
            request.fit->heldParameters[*place] = true;
        else {
            QStringList names;
            for (const ParameterEntry& entry : entryOf(model).parameters)
                names << QString::fromLatin1(entry.symbol.data(), qsizetype(entry.symbol.size()));
            names << QStringLiteral("rabbits");
            throw UsageError(request.fitHoldOption,
                             CommandLineText::tr("Takes %1 or %2, not %3.")
                                 .arg(names.join(QStringLiteral(", ")), QStringLiteral("foxes"),
                                      quotedExcerpt(name)));
        }
    }
}

// Words wrapped to lines of at most `width` characters, each line after the first indented.
QString wrapped(const QString& text, int indent, int width) {
    QString result;
    // Counts from the indent because the caller has already written that much of the first line.
    int column = indent;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The space before the word counts too. With indent 26 and width 79, a first word of 10
        // letters brings the column to 36, so a next word of 42 letters still fits and one of 43
        // goes to a new line. The first word of a line is not moved, so a word longer than the
        // width overruns it instead of leaving an empty line.
        if (column > indent && column + 1 + word.size() > width) {
            result += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            column = indent;
        } else if (column > indent) {
            result += QLatin1Char(' ');
            ++column;
        }
        result += word;
        column += int(word.size());
    }
    return result;
}

// Every argument read as the option it gives, in order; a FILE.veltrane gives --session.
std::vector<GivenOption> givenOptions(const std::vector<Option>& all, int argc, char* argv[]) {
    std::vector<GivenOption> given;
    std::set<const Option*> seen;
    const auto add = [&](const Option* option, const QString& typed, Value value) {
        // Options are told apart by their place in the table, so -h and --help count as one, as do
        // --session and a bare FILE.veltrane. Repeatable options skip the set altogether.
        if (!option->repeatable && !seen.insert(option).second)
            throw UsageError(typed, option->roles & Base
                                        ? CommandLineText::tr("Only one session opens at a time.")
                                        : CommandLineText::tr("Given more than once."));
        given.push_back({option, typed, std::move(value)});
    };
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        const QString typedArgument = QString::fromLocal8Bit(argument);
        if (!argument.startsWith("-") || argument == "-") {
            if (!argument.endsWith(SessionExtension))
                throw UsageError(excerptOf(typedArgument),
                                 CommandLineText::tr("Not an option; options begin with \"--\", "
                                                     "sessions end in \"%1\".")
                                     .arg(QLatin1String(SessionExtension)));
            add(optionNamed(all, u"session"), typedArgument, {argument, typedArgument});
            continue;
        }
        // Only the first equals sign separates the name from the value: --set=K=500000 gives --set
        // and K=500000.
        const qsizetype equals = argument.indexOf('=');
        const QByteArray typedName = equals < 0 ? argument : argument.left(equals);
        const QString typed = QString::fromLocal8Bit(typedName);
        // -h is the only short form. Any other name with a single dash becomes empty here and is
        // refused as unknown.
        const QString name = typedName == "-h"            ? QStringLiteral("help")
                             : typedName.startsWith("--") ? typed.mid(2)
                                                          : QString();
        const Option* option = optionNamed(all, name);
        if (!option)
            throw UsageError(excerptOf(typed),
                             CommandLineText::tr("Unknown option; see veltrane --help."));
        Value value;
        // The next argument is taken as the value whatever it looks like, so that --table - works;
        // --foxes --rabbits thus gives --foxes the value --rabbits, which wholeNumber() refuses. A
        // value after an equals sign may be empty, and what the option does with it is left to its
        // apply.
        if (option->valueName) {
            if (equals >= 0)
                value.bytes = argument.mid(equals + 1);
            else if (i + 1 < argc)
                value.bytes = QByteArray(argv[++i]);
            else
                throw UsageError(typed, CommandLineText::tr("Needs a value: %1.")
                                            .arg(QLatin1String(option->valueName)));
            value.text = QString::fromLocal8Bit(value.bytes);
        } else if (equals >= 0) {
            throw UsageError(typed, CommandLineText::tr("Takes no value."));
        }
        add(option, typed, std::move(value));
    }
    return given;
}

// Options the window takes, and nothing else, open it.
bool opensWindow(const std::vector<GivenOption>& given) {
    // all_of() is true for an empty list, hence the test for at least one option. --lang de opens
    // the window; --lang de --foxes 300 does not, as --foxes lacks the role.
    return !given.empty() && std::all_of(given.begin(), given.end(), [](const GivenOption& g) {
        return (g.option->roles & ForWindow) != 0;
    });
}

} // namespace

// The line is kept twice, as UTF-8 for what() and as a QString, so that a caller can print it
// without converting it back.
UsageError::UsageError(const QString& line) : std::runtime_error(line.toStdString()), line_(line) {}

UsageError::UsageError(const QString& subject, const QString& reason)
    : UsageError(subject + QStringLiteral(": ") + reason) {}

// The first fault found ends the reading with a UsageError. This holds beside --help too: --help
// --foxes x is refused.
CommandLineRequest readCommandLine(int argc, char* argv[]) {
    const std::vector<Option> all = options();
    const std::vector<GivenOption> given = givenOptions(all, argc, argv);
    CommandLineRequest request;
    // Each pass takes the options whose Base and ChoosesModel bits equal it: --session has 3,
    // masked to 1, and runs first; --model has 4; the others give 0. Within a pass the typed order
    // holds, so --foxes 300 run.veltrane still starts with 300 foxes. An option with both bits
    // would match no pass and would not be applied.
    for (const int pass : {int(Base), int(ChoosesModel), 0})
        for (const GivenOption& g : given)
            if ((g.option->roles & (Base | ChoosesModel)) == pass)
                g.option->apply(request, g.typed, g.value);
    if (request.action == CommandLineRequest::Action::Run && opensWindow(given))
        request.action = CommandLineRequest::Action::Window;
    // These look at several options together, so they wait until all are applied.
    // checkFitHasData() comes before holdFitValues(), so a fit without data is reported before a
    // wrong name in --fit-hold.
    checkStandardOutput(request);
    checkFitHasData(request);
    holdFitValues(request);
    checkReportParts(request);
    checkSweepOptions(request);
    return request;
}

std::optional<RunLength> sessionRunLength(const CommandLineRequest& request) {
    // Nothing means that request.steps decides: because --steps was typed, because there is no
    // session, or because the session's length is a full run.
    if (request.stepsGiven || !request.session || request.session->runLength == FullRun)
        return std::nullopt;
    return request.session->runLength;
}

// The step is passed apart from the request because a fit can change the width after the command
// line is read, and the number of steps that a session's run length takes is planned from it. A
// plain --steps 500 gives 500 at any width.
int requestedSteps(const CommandLineRequest& request, double step) {
    if (const std::optional<RunLength> length = sessionRunLength(request))
        return plannedSteps(*length, step);
    return request.steps;
}

QString commandLineHelp() {
    const auto paragraph = [](const QString& text) {
        return wrapped(text, 0, HelpWidth - 1) + QStringLiteral("\n\n");
    };
    QString help =
        CommandLineText::tr("Usage: veltrane [OPTION]... [FILE.veltrane]\n") +
        paragraph(CommandLineText::tr(
            "Runs the foxes and rabbits without a window and saves the numbers, the graph, the "
            "pictures and a report. Without arguments, or with only a session and a language, "
            "the window opens.")) +
        paragraph(CommandLineText::tr(
            "The model: dR/dt = a R - b R F, dF/dt = c R F - d F for R rabbits and F foxes, "
            "advanced in steps of a width by a method; without options, the program's own "
            "system in explicit Euler steps of 5 time units."));
    QStringList extensions;
    for (const GraphFormat& format : graphFormats())
        extensions << QString::fromLatin1(format.extension).toLower();
    help += wrapped(CommandLineText::tr("Graph files: ") + extensions.join(QLatin1Char(' ')) +
                        CommandLineText::tr(". A file named - goes to standard output (a table "
                                            "tab-separated, a picture as PNG); -.EXT in EXT's "
                                            "format."),
                    0, HelpWidth - 1) +
            CommandLineText::tr("\n\nOptions:\n");
    for (const Option& option : options()) {
        QString names = option.name == std::string_view("help")
                            ? QStringLiteral("  -h, --help")
                            : QStringLiteral("  --") + QLatin1String(option.name);
        // With its two leading spaces, --foxes N takes 11 characters and is padded to 26, while
        // --sweep NAME=FROM:TO:COUNT takes 28 and pushes its description to the next line.
        if (option.valueName)
            names += QLatin1Char(' ') + QLatin1String(option.valueName);
        // A name too long for its column has its description on the next line.
        if (names.size() < DescriptionColumn)
            names = names.leftJustified(DescriptionColumn);
        else
            names += QLatin1Char('\n') + QString(DescriptionColumn, QLatin1Char(' '));
        // Each option carries its context because the coefficients' descriptions are filed under
        // ParameterWords and the others under CommandLineText; under a wrong one no translation is
        // found and the text stays English.
        help += names +
                wrapped(QCoreApplication::translate(option.context, option.description),
                        DescriptionColumn, HelpWidth - 1) +
                QLatin1Char('\n');
    }
    // Broken into lines by hand: wrapped() splits at spaces only and would take a line break for a
    // letter of a word.
    help +=
        CommandLineText::tr("\nExit status: 0 when every file was written, 1 when one could not "
                            "be,\n2 for a command line it does not understand or data it cannot "
                            "read\n(nothing is then written).\n");
    return help;
}

QString modelListText() {
    QString text;
    // What is listed comes from the model table and the words kept for it, so a model added there
    // appears here too, in the table's order.
    for (const ModelEntry& entry : modelTable()) {
        text += latin1(entry.name) + QStringLiteral(": ") + modelCaption(entry.model) +
                QLatin1Char('\n');
        for (const std::string_view equation : entry.equations)
            text += QStringLiteral("  ") +
                    QString::fromUtf8(equation.data(), qsizetype(equation.size())) +
                    QLatin1Char('\n');
        for (const ParameterEntry& parameter : entry.parameters) {
            QString head =
                QStringLiteral("  %1 = %2")
                    .arg(latin1(parameter.symbol),
                         QString::fromStdString(platform::shortestText(parameter.defaultValue)));
            // As in the help, a head too long for its column has its words on the next line.
            if (head.size() < DescriptionColumn)
                head = head.leftJustified(DescriptionColumn);
            else
                head += QLatin1Char('\n') + QString(DescriptionColumn, QLatin1Char(' '));
            text += head +
                    wrapped(parameterCaption(entry.model, parameter.symbol) + QStringLiteral(": ") +
                                parameterMeaning(entry.model, parameter.symbol),
                            DescriptionColumn, HelpWidth - 1) +
                    QLatin1Char('\n');
        }
        // The two spaces written first are the indent of 2 that wrapped() counts from; the two
        // must change together.
        text += QStringLiteral("  ") + wrapped(modelBehaviour(entry.model), 2, HelpWidth - 1) +
                QStringLiteral("\n\n");
    }
    return text;
}
