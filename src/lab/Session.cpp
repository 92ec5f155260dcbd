/*
 * Writes a session as indented JSON and reads it back, refusing a file at the first fault it
 * meets. sessionFile builds the tree from one small function per part, and the read functions in
 * the unnamed namespace mirror them, taking a Fields that wraps one JSON object with its path. A
 * check that fails throws a SessionFault, which readSession catches and returns as text, so a
 * half-read Session does not get out. readSessionFile adds the reading from disk and puts the
 * file's name before a refusal. A key has to be spelled alike on both sides, and one added later
 * must be optional on reading.
 */
#include "lab/Session.h"

#include "analysis/RunArchive.h"
#include "lab/MessageText.h"
#include "simulation/Models.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace {

// The reasons a session is refused, in the language the program speaks.
class SessionText {
    // The class's name is the translation context, the same one the QT_TRANSLATE_NOOP marks below
    // give. Renaming it here alone would leave the texts marked there untranslated.
    Q_DECLARE_TR_FUNCTIONS(SessionText)
};

// Compared letter for letter on reading, so a change here would turn files already saved into no
// session files.
const QString FormatName = QStringLiteral("veltrane session");

// A fault of a session file: where in it (a path of keys), and why.
class SessionFault : public std::runtime_error {
public:
    // The base class gets an empty string, so what() says nothing and the message is found in
    // text() alone. A fault with an empty path shows the reason by itself, which is why reasons
    // thrown without a path start with a capital.
    SessionFault(const QString& where, const QString& why)
        : std::runtime_error(std::string()),
          text_(where.isEmpty() ? why : QLatin1Char('"') + where + QStringLiteral("\": ") + why) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

// JSON has no number that is no number: such a value is written as null.
QJsonValue number(double value) {
    // Infinities become null too, and numberOrNothing turns null into NaN, so an infinite value
    // comes back as NaN.
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue();
}

QString nameText(std::string_view name) {
    // A string_view need not end in a zero byte, so the length goes along with the pointer.
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

QJsonObject modelObject(const ModelParameters& model) {
    // QJsonObject keeps its keys sorted, so the order of these entries, and of the inserts below,
    // does not show in the file.
    QJsonObject object{
        {QStringLiteral("method"),
         QString::fromLatin1(nameOf(model.method).data(), qsizetype(nameOf(model.method).size()))},
        {QStringLiteral("step"), model.step},
        {QStringLiteral("tolerance"), model.tolerance},
        {QStringLiteral("timeUnit"), QString::fromStdString(model.timeUnit)}};
    // Lotka–Volterra, the model of every session before there were others, goes unnamed.
    const Model kind = model.coefficients.model;
    if (kind != Model::LotkaVolterra)
        object.insert(QStringLiteral("name"), nameText(entryOf(kind).name));
    // The parameters share one object with the keys above, each under its symbol. A symbol spelled
    // like one of those keys, or like "name", would overwrite that entry, so a new model must
    // avoid them.
    for (const ParameterEntry& entry : entryOf(kind).parameters)
        object.insert(nameText(entry.symbol), *parameter(model.coefficients, entry.symbol));
    return object;
}

QJsonObject startObject(PhasePoint start) {
    return {{QStringLiteral("rabbits"), start.rabbits}, {QStringLiteral("foxes"), start.foxes}};
}

QJsonObject runLengthObject(const RunLength& length) {
    // The key alone tells the unit: 500 steps become {"steps": 500}, an end time of 500 becomes
    // {"endTime": 500}. One key is written and not both, as readRunLength demands.
    if (length.unit == RunLength::Unit::Steps)
        return {{QStringLiteral("steps"), length.amount}};
    return {{QStringLiteral("endTime"), length.amount}};
}

QJsonValue count(const std::optional<double>& value) {
    // Null keeps a count that was not taken apart from a count of 0.
    return value ? QJsonValue(*value) : QJsonValue();
}

QJsonObject dataObject(const DataSeries& series) {
    QJsonArray points;
    // A point at time 3 with 40 rabbits and no count of foxes is written [3, 40, null]. The place
    // in the list tells the series, so the null cannot be left out.
    for (const DataPoint& point : series.points)
        points.append(QJsonArray{point.time, count(point.rabbits), count(point.foxes)});
    return {{QStringLiteral("name"), QString::fromStdString(series.name)},
            {QStringLiteral("timeUnit"), QString::fromStdString(series.timeUnit)},
            {QStringLiteral("rabbitsName"), QString::fromStdString(series.rabbitsName)},
            {QStringLiteral("foxesName"), QString::fromStdString(series.foxesName)},
            {QStringLiteral("rabbitsUnit"), QString::fromStdString(series.rabbitsUnit)},
            {QStringLiteral("foxesUnit"), QString::fromStdString(series.foxesUnit)},
            {QStringLiteral("points"), points}};
}

QJsonObject fittedObject(const FittedValue& fitted) {
    return {{QStringLiteral("value"), number(fitted.value)},
            {QStringLiteral("standardError"), number(fitted.standardError)}};
}

QJsonObject fitObject(const FitResult& r) {
    QJsonObject object{{QStringLiteral("scale"), r.scale == FitScale::Plain
                                                     ? QStringLiteral("plain")
                                                     : QStringLiteral("logarithms")},
                       {QStringLiteral("fixedStart"), r.fixedStart},
                       {QStringLiteral("startRabbits"), fittedObject(r.startRabbits)},
                       {QStringLiteral("startFoxes"), fittedObject(r.startFoxes)},
                       {QStringLiteral("sumOfSquares"), number(r.sumOfSquares)},
                       {QStringLiteral("rSquaredRabbits"), number(r.rSquaredRabbits)},
                       {QStringLiteral("rSquaredFoxes"), number(r.rSquaredFoxes)},
                       {QStringLiteral("iterations"), r.iterations},
                       {QStringLiteral("converged"), r.converged},
                       {QStringLiteral("verdict"), QString::fromStdString(r.verdict)}};
    const ModelEntry& model = entryOf(r.model);
    // In memory a fitted coefficient is known by its position in the model's table, in the file by
    // its symbol. readFit walks the same table, so position and symbol have to agree there in the
    // same way.
    for (std::size_t i = 0; i < model.parameters.size(); ++i)
        object.insert(QString::fromStdString(std::string(model.parameters[i].symbol)),
                      fittedObject(r.coefficients[i]));
    // A fit of Lotka–Volterra names no model, as before there were others.
    if (r.model != Model::LotkaVolterra)
        object.insert(QStringLiteral("model"), QString::fromStdString(std::string(model.name)));
    return object;
}

QJsonObject sweepObject(const SessionSweep& sweep) {
    QJsonArray axes;
    for (const SweepAxis& axis : sweep.plan.axes)
        axes.append(QJsonObject{{QStringLiteral("quantity"), nameText(nameOf(axis.quantity))},
                                {QStringLiteral("from"), axis.from},
                                {QStringLiteral("to"), axis.to},
                                {QStringLiteral("count"), axis.count},
                                {QStringLiteral("logarithmic"), axis.logarithmic}});
    QString figure;
    // The figure is saved by its name and not by its enum value, so reordering the enum leaves
    // saved files with the same meaning. Renaming an entry does not.
    for (const SweepFigureName& entry : sweepFigureNames())
        if (entry.figure == sweep.figure)
            figure = nameText(entry.name);
    QJsonObject object{{QStringLiteral("axes"), axes},
                       {QStringLiteral("model"), modelObject(sweep.plan.base.model)},
                       {QStringLiteral("start"), startObject(sweep.plan.base.start)},
                       {QStringLiteral("steps"), sweep.plan.steps},
                       {QStringLiteral("figure"), figure}};
    // Written only for a sweep cut short: a whole sweep's file stays as it always was.
    if (sweep.runsMade)
        object.insert(QStringLiteral("runsMade"), double(*sweep.runsMade));
    return object;
}

// Reads the values of one JSON object, each checked, every fault naming its path.
class Fields {
public:
    Fields(const QJsonValue& value, QString path) : path_(std::move(path)) {
        // Checked before the conversion, because toObject() gives an empty object for anything
        // else, and the fault would then be reported as a missing key inside it.
        if (!value.isObject())
            throw SessionFault(path_, SessionText::tr("must be an object."));
        object_ = value.toObject();
    }

    QJsonValue at(const char* key) const {
        // A missing key gives an undefined value and is refused here, while a key holding null
        // passes. Callers that allow null therefore test for it themselves.
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isUndefined())
            throw SessionFault(pathOf(key), SessionText::tr("is missing."));
        return value;
    }
    // True for a key that holds null as well, so a key that may be both missing and null needs a
    // second test, as in readFields.
    bool has(const char* key) const { return object_.contains(QLatin1String(key)); }
    const QString& path() const { return path_; }
    QString pathOf(const char* key) const {
        // The root has an empty path, so its keys stand alone: "model" there, "model.step" one
        // level down, "keptRuns[2].model.step" inside the third kept run.
        return path_.isEmpty() ? QLatin1String(key) : path_ + QLatin1Char('.') + QLatin1String(key);
    }

    // The text in `what` finishes the sentence "must be ...". Callers pass it marked for
    // translation but still in English, and it is translated here, when the fault is made.
    double number(const char* key, bool (*accepts)(double), const char* what) const {
        const QJsonValue value = at(key);
        if (!value.isDouble() || !accepts(value.toDouble()))
            throw SessionFault(pathOf(key),
                               SessionText::tr("must be %1.").arg(SessionText::tr(what)));
        return value.toDouble();
    }
    // A number the check accepts, or null for one that is no number.
    double numberOrNothing(const char* key, bool (*accepts)(double), const char* what) const {
        const QJsonValue value = at(key);
        // Null has to be caught before the type test, which would refuse it.
        if (value.isNull())
            return std::nan("");
        if (!value.isDouble() || !accepts(value.toDouble()))
            throw SessionFault(pathOf(key),
                               SessionText::tr("must be %1, or null.").arg(SessionText::tr(what)));
        return value.toDouble();
    }
    int whole(const char* key, int least, int most) const {
        const QJsonValue value = at(key);
        const double number = value.toDouble(-1);
        // The range is checked on the double, before the cast, because converting a double outside
        // int's range is undefined. 12 and 12.0 pass; 12.5 is refused, as its floor is 12.
        if (!value.isDouble() || number != std::floor(number) || number < least || number > most)
            throw SessionFault(
                pathOf(key),
                SessionText::tr("must be a whole number from %1 to %2.").arg(least).arg(most));
        return int(number);
    }
    bool flag(const char* key) const {
        const QJsonValue value = at(key);
        if (!value.isBool())
            throw SessionFault(pathOf(key), SessionText::tr("must be true or false."));
        return value.toBool();
    }
    QString text(const char* key) const {
        const QJsonValue value = at(key);
        if (!value.isString())
            throw SessionFault(pathOf(key), SessionText::tr("must be text."));
        return value.toString();
    }
    // The text at the key, or `otherwise` where a file saved before the key was written has
    // none.
    QString textOr(const char* key, const QString& otherwise) const {
        // Only a missing key gets the other text. A key that is there but holds null or a number
        // is still refused by text().
        return has(key) ? text(key) : otherwise;
    }
    QJsonArray array(const char* key) const {
        const QJsonValue value = at(key);
        if (!value.isArray())
            throw SessionFault(pathOf(key), SessionText::tr("must be a list."));
        return value.toArray();
    }

private:
    QJsonObject object_;
    QString path_;
};

bool anyStart(double value) {
    return std::isfinite(value) && value >= 0 && value <= LargestPopulation;
}

// A standard error or a sum of squares.
bool anySpread(double value) {
    return std::isfinite(value) && value >= 0;
}

// R² is 1 for a perfect fit and falls without bound for worse ones.
bool anyRSquared(double value) {
    return std::isfinite(value) && value <= 1;
}

// These wordings do not follow the checks by themselves: a change to isCoefficient, anyStart or
// LargestPopulation needs the text here and its translations changed too.
const char* const AnyCoefficient = QT_TRANSLATE_NOOP("SessionText", "a finite number, 0 or more");
const char* const AnyStart = QT_TRANSLATE_NOOP("SessionText", "a number from 0 to 1e300");

const char* const AnyAboveZero = QT_TRANSLATE_NOOP("SessionText", "a finite number above 0");

// Stricter than anySpread by the zero alone. readModel uses it for the parameters whose table
// entry sets aboveZero.
bool isAboveZero(double value) {
    return std::isfinite(value) && value > 0;
}

// The model a session's model names; a session without a name is of Lotka–Volterra, as every
// session was before there were other models.
Model readModelKind(const Fields& fields) {
    if (!fields.has("name"))
        return Model::LotkaVolterra;
    const QString name = fields.text("name");
    // An unknown name is refused rather than read as the default model, whose parameters would not
    // be the ones in the file.
    if (const std::optional<Model> model = modelNamed(name.toStdString()))
        return *model;
    // The name comes from the file and may be long or hold line breaks, so the message shows its
    // excerpt only.
    throw SessionFault(fields.pathOf("name"),
                       SessionText::tr("names no model: \"%1\".").arg(excerptOf(name)));
}

ModelParameters readModel(const Fields& fields) {
    ModelParameters model;
    const QString method = fields.text("method");
    const std::optional<Method> named = methodNamed(method.toStdString());
    if (!named)
        throw SessionFault(fields.pathOf("method"),
                           SessionText::tr("names no method: \"%1\".").arg(excerptOf(method)));
    model.method = *named;
    model.step =
        fields.number("step", isStep, QT_TRANSLATE_NOOP("SessionText", "a step from 0.001 to 50"));
    model.tolerance =
        fields.number("tolerance", isTolerance,
                      QT_TRANSLATE_NOOP("SessionText", "a tolerance from 1e-14 to 1e-2"));
    // The kind of model has to be settled first, since it decides which parameter keys the loop
    // below asks for. The defaults serve to set the kind: each parameter in the table is then
    // overwritten from the file, or refused if it is missing.
    model.coefficients = defaultCoefficients(readModelKind(fields));
    for (const ParameterEntry& entry : entryOf(model.coefficients.model).parameters) {
        // Fields takes a zero-terminated key, which a string_view does not promise, so the symbol
        // is copied into a string first.
        const std::string symbol(entry.symbol);
        setParameter(model.coefficients, symbol,
                     entry.aboveZero
                         ? fields.number(symbol.c_str(), isAboveZero, AnyAboveZero)
                         : fields.number(symbol.c_str(), isCoefficient, AnyCoefficient));
    }
    model.timeUnit = fields
                         .textOr("timeUnit", QString::fromLatin1(ProgramTimeUnit.data(),
                                                                 qsizetype(ProgramTimeUnit.size())))
                         .toStdString();
    // The unit used when the key is missing passes through this check as well, so ProgramTimeUnit
    // must itself satisfy isTimeUnit.
    if (!isTimeUnit(model.timeUnit))
        throw SessionFault(fields.pathOf("timeUnit"),
                           SessionText::tr("must name a time unit in 1 to %1 characters, on one "
                                           "line, with no blank at either end.")
                               .arg(LongestTimeUnit));
    return model;
}

PhasePoint readStart(const Fields& fields) {
    return {fields.number("rabbits", anyStart, AnyStart),
            fields.number("foxes", anyStart, AnyStart)};
}

// Steps or an end time, one of them.
RunLength readRunLength(const Fields& fields) {
    // Equal answers mean both keys or neither, and either case is refused. The fault names the
    // object itself, as no single key is to blame.
    if (fields.has("steps") == fields.has("endTime"))
        throw SessionFault(fields.path(),
                           SessionText::tr("must hold \"steps\" or \"endTime\", one of them."));
    // The amount is a double for both units, but steps are read as a whole number first, so 100.5
    // steps are refused while an end time of 100.5 can pass.
    if (fields.has("steps"))
        return {RunLength::Unit::Steps, double(fields.whole("steps", 1, MaxStepCount))};
    return {RunLength::Unit::EndTime,
            fields.number("endTime", isEndTime,
                          QT_TRANSLATE_NOOP("SessionText", "a time above 0, up to 1600000"))};
}

std::vector<SessionRun> readRuns(const Fields& fields) {
    const QJsonArray runs = fields.array("keptRuns");
    // Tested before a run is read, which also keeps the search for repeated numbers below short.
    if (runs.size() > RunArchive::MaxKeptRuns)
        throw SessionFault(fields.pathOf("keptRuns"),
                           SessionText::tr("holds %1 runs; at most %2 are kept.")
                               .arg(runs.size())
                               .arg(RunArchive::MaxKeptRuns));
    std::vector<SessionRun> read;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        // The index in the path counts from 0, so a fault in the first run is placed in
        // "keptRuns[0]".
        const Fields run(runs[i], fields.pathOf("keptRuns") + QStringLiteral("[%1]").arg(i));
        // 1 << 30 is 1073741824, about half of what an int holds, so counting on from a number
        // read here does not overflow.
        const int number = run.whole("number", 1, 1 << 30);
        for (const SessionRun& earlier : read)
            if (earlier.number == number)
                throw SessionFault(run.pathOf("number"),
                                   SessionText::tr("is another run's number too."));
        // The values stand in the order of SessionRun's members, and a braced list is evaluated
        // from left to right, so the first of several faults is reported in this order too. Steps
        // may be 0 here, while a run length or a sweep needs at least 1.
        read.push_back({number, run.flag("shown"),
                        readModel(Fields(run.at("model"), run.pathOf("model"))),
                        readStart(Fields(run.at("start"), run.pathOf("start"))),
                        run.whole("steps", 0, MaxStepCount),
                        // Older sessions name no run.
                        run.has("name") ? run.text("name").toStdString() : std::string()});
    }
    return read;
}

std::optional<double> readCount(const QJsonValue& value, const QString& path) {
    if (value.isNull())
        return std::nullopt;
    // The path comes from the caller and names the whole point, for instance "data.points[4]", not
    // the count within it.
    if (!value.isDouble() || !std::isfinite(value.toDouble()) || value.toDouble() < 0)
        throw SessionFault(path, SessionText::tr("must be a count, 0 or more, or null."));
    return value.toDouble();
}

DataSeries readData(const Fields& fields) {
    DataSeries series;
    series.name = fields.text("name").toStdString();
    series.timeUnit = fields.text("timeUnit").toStdString();
    series.rabbitsName = fields.text("rabbitsName").toStdString();
    series.foxesName = fields.text("foxesName").toStdString();
    series.rabbitsUnit = fields.textOr("rabbitsUnit", {}).toStdString();
    series.foxesUnit = fields.textOr("foxesUnit", {}).toStdString();
    const QJsonArray points = fields.array("points");
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QString path = fields.pathOf("points") + QStringLiteral("[%1]").arg(i);
        const QJsonArray point = points[i].toArray();
        // toArray() gives an empty list for a value that is no list, and the size is tested before
        // an element is looked at. After this line the three elements are known to exist, which
        // the next one relies on.
        if (!points[i].isArray() || point.size() != 3 || !point[0].isDouble() ||
            !std::isfinite(point[0].toDouble()))
            throw SessionFault(path, SessionText::tr("must be [time, rabbits, foxes]."));
        DataPoint read{point[0].toDouble(), readCount(point[1], path), readCount(point[2], path)};
        // One missing count is fine and two are not: [3, 40, null] passes, [3, null, null] is
        // refused.
        if (!read.rabbits && !read.foxes)
            throw SessionFault(path, SessionText::tr("has no count."));
        // Times must rise strictly: of 1, 2, 2 the third point is refused, as "data.points[2]".
        // The first point has none before it, hence the test for an empty list, without which
        // back() would be undefined.
        if (!series.points.empty() && !(read.time > series.points.back().time))
            throw SessionFault(path, SessionText::tr("must come after the point before it."));
        series.points.push_back(read);
    }
    // Comes after the loop, so a faulty point is reported before a shortage of points.
    if (series.points.size() < 3)
        throw SessionFault(fields.pathOf("points"),
                           SessionText::tr("must hold three points at least."));
    return series;
}

// A fitted value is one the model or the start takes, since Use These makes it the model's
// or the start's.
FittedValue readFitted(const Fields& fields, const char* key, bool (*accepts)(double),
                       const char* what) {
    // The pair is an object of its own, so its faults carry a path such as "fit.startFoxes.value".
    // The value must be a number, while the standard error may be null and is then NaN.
    const Fields value(fields.at(key), fields.pathOf(key));
    return {value.number("value", accepts, what),
            value.numberOrNothing("standardError", anySpread, AnyCoefficient)};
}

FitResult readFit(const Fields& fields) {
    FitResult r;
    const QString scale = fields.text("scale");
    // Another word is refused instead of being taken for one of the two, so the line that sets the
    // scale needs to compare with "plain" only.
    if (scale != QLatin1String("logarithms") && scale != QLatin1String("plain"))
        throw SessionFault(fields.pathOf("scale"),
                           SessionText::tr("must be \"logarithms\" or \"plain\"."));
    r.scale = scale == QLatin1String("plain") ? FitScale::Plain : FitScale::Logarithms;
    r.fixedStart = fields.flag("fixedStart");
    // Read before the coefficients, because the model's table says which symbols to look for and
    // how many. Without the key, the model FitResult starts with stays.
    if (fields.has("model")) {
        const std::optional<Model> model = modelNamed(fields.text("model").toStdString());
        if (!model)
            throw SessionFault(fields.pathOf("model"), SessionText::tr("must name a model."));
        r.model = *model;
    }
    const auto parameters = entryOf(r.model).parameters;
    // The string made from the symbol is a temporary that lives until the statement ends, long
    // enough for readFitted to use its characters.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        r.coefficients[i] = readFitted(fields, std::string(parameters[i].symbol).c_str(),
                                       isCoefficient, AnyCoefficient);
    r.startRabbits = readFitted(fields, "startRabbits", anyStart, AnyStart);
    r.startFoxes = readFitted(fields, "startFoxes", anyStart, AnyStart);
    r.sumOfSquares = fields.numberOrNothing("sumOfSquares", anySpread, AnyCoefficient);
    const char* const rSquared = QT_TRANSLATE_NOOP("SessionText", "a finite number up to 1");
    r.rSquaredRabbits = fields.numberOrNothing("rSquaredRabbits", anyRSquared, rSquared);
    r.rSquaredFoxes = fields.numberOrNothing("rSquaredFoxes", anyRSquared, rSquared);
    r.iterations = fields.whole("iterations", 0, 1 << 30);
    r.converged = fields.flag("converged");
    r.verdict = fields.text("verdict").toStdString();
    return r;
}

// An axis of a sweep of the model: a quantity its runs have.
SweepAxis readAxis(const Fields& fields, Model model) {
    SweepAxis axis;
    const QString name = fields.text("quantity");
    const std::optional<SweepQuantity> quantity = sweepQuantityNamed(name.toStdString());
    // A quantity that exists but that this model does not have is refused with the same message as
    // an unknown name.
    if (!quantity || !sweepsIn(*quantity, model))
        throw SessionFault(fields.pathOf("quantity"),
                           SessionText::tr("names no quantity: \"%1\".").arg(excerptOf(name)));
    axis.quantity = *quantity;
    axis.logarithmic = fields.flag("logarithmic");
    // Pairs each key with the address of the member it fills, so both ends go through the same
    // checks. The member is set before the checks, but a refusal throws and the axis is dropped.
    for (const auto& [key, end] : {std::pair{"from", &axis.from}, std::pair{"to", &axis.to}}) {
        const QJsonValue value = fields.at(key);
        *end = value.toDouble();
        if (!value.isDouble() || !acceptsValue(axis.quantity, *end))
            throw SessionFault(fields.pathOf(key),
                               SessionText::tr("must be a value %1 takes.").arg(name));
        // A quantity may accept 0, but 0 has no place on a logarithmic axis, so this test comes on
        // top of acceptsValue.
        if (axis.logarithmic && !(*end > 0))
            throw SessionFault(fields.pathOf(key),
                               SessionText::tr("must be above 0 on a logarithmic axis."));
    }
    axis.count = int(fields.whole("count", 1, int(MostSweepRuns)));
    return axis;
}

SessionSweep readSweep(const Fields& fields) {
    SessionSweep sweep;
    const QString figure = fields.text("figure");
    const auto names = sweepFigureNames();
    // The saved names are compared exactly, capitals included, with the table sweepObject writes
    // them from.
    const auto named = std::find_if(names.begin(), names.end(), [&](const SweepFigureName& n) {
        return nameText(n.name) == figure;
    });
    if (named == names.end())
        throw SessionFault(fields.pathOf("figure"),
                           SessionText::tr("names no figure: \"%1\".").arg(excerptOf(figure)));
    sweep.figure = named->figure;
    // The base is read before the axes because readAxis needs its model to tell which quantities
    // can be swept.
    sweep.plan.base = {readModel(Fields(fields.at("model"), fields.pathOf("model"))),
                       readStart(Fields(fields.at("start"), fields.pathOf("start")))};
    sweep.plan.steps = fields.whole("steps", 1, MaxStepCount);
    const QJsonArray axes = fields.array("axes");
    if (axes.size() < 1 || axes.size() > 2)
        throw SessionFault(fields.pathOf("axes"), SessionText::tr("must hold one or two axes."));
    for (qsizetype i = 0; i < axes.size(); ++i)
        sweep.plan.axes.push_back(
            readAxis(Fields(axes[i], fields.pathOf("axes") + QStringLiteral("[%1]").arg(i)),
                     sweep.plan.base.model.coefficients.model));
    // The fault is laid on the second axis, whose index is 1. With two axes on one quantity, a run
    // could not have both values at once.
    if (axes.size() == 2 && sweep.plan.axes[0].quantity == sweep.plan.axes[1].quantity)
        throw SessionFault(fields.pathOf("axes") + QStringLiteral("[1].quantity"),
                           SessionText::tr("must differ from the first axis's."));
    // Two axes that pass readAxis separately can still make too many runs together. This has to
    // stand before the next step, which casts the number of runs to int.
    if (sweep.plan.runCount() > MostSweepRuns)
        throw SessionFault(fields.pathOf("axes"),
                           SessionText::tr("make more than %1 runs.").arg(MostSweepRuns));
    // Bounded by the plan just read, so a sweep cannot claim more runs than it has. Without the
    // key the value stays empty, which means a whole sweep.
    if (fields.has("runsMade"))
        sweep.runsMade = fields.whole("runsMade", 0, int(sweep.plan.runCount()));
    return sweep;
}

Session readFields(const Fields& fields) {
    // Comes first, so that JSON of another kind is told apart from a damaged session. A format
    // that is no text gives an empty string from toString() and is refused as well.
    if (!fields.has("format") || fields.at("format").toString() != FormatName)
        throw SessionFault({}, SessionText::tr("Is no session file: it does not say \"format\": "
                                               "\"%1\".")
                                   .arg(FormatName));
    const QJsonValue version = fields.at("version");
    if (!version.isDouble() || version.toDouble() < 1 ||
        version.toDouble() != std::floor(version.toDouble()))
        throw SessionFault(QStringLiteral("version"),
                           SessionText::tr("must be a whole number, 1 or more."));
    // Tested before the other parts are read, since a newer layout could fail their checks with a
    // misleading reason. With SessionFormatVersion at 1, version 2 ends here, while 1.5 was
    // already refused above.
    if (version.toDouble() > SessionFormatVersion)
        throw SessionFault({}, SessionText::tr("Was saved by a newer Veltrane (session format %1); "
                                               "this one reads format %2.")
                                   .arg(version.toDouble())
                                   .arg(SessionFormatVersion));
    Session session;
    session.start = readStart(Fields(fields.at("start"), QStringLiteral("start")));
    session.model = readModel(Fields(fields.at("model"), QStringLiteral("model")));
    // The run length and the sweep may be missing or null; both mean that the Session's default
    // stays.
    if (fields.has("runLength") && !fields.at("runLength").isNull())
        session.runLength =
            readRunLength(Fields(fields.at("runLength"), QStringLiteral("runLength")));
    // Gets the root and not a Fields of its own, because the kept runs are a list and not an
    // object. The key is required: a session without kept runs has an empty list.
    session.keptRuns = readRuns(fields);
    // The data and the fit must be there, with null for none, as sessionFile writes them. Leaving
    // out either key is a fault.
    if (!fields.at("data").isNull())
        session.data = readData(Fields(fields.at("data"), QStringLiteral("data")));
    if (!fields.at("fit").isNull())
        session.fit = readFit(Fields(fields.at("fit"), QStringLiteral("fit")));
    if (fields.has("sweep") && !fields.at("sweep").isNull())
        session.sweep = readSweep(Fields(fields.at("sweep"), QStringLiteral("sweep")));
    return session;
}

QString fileRefusalText(const FileRefusal& refusal) {
    // There is no default label, so a compiler that warns of unhandled enum values can point out a
    // new cause. A system error leaves the switch and gets the system's own words below.
    switch (refusal.cause) {
    case FileRefusal::Cause::System:
        break;
    case FileRefusal::Cause::NotAPlainFile:
        return SessionText::tr("Is a pipe, a socket or a device, not a file.");
    case FileRefusal::Cause::TooLarge:
        return SessionText::tr("Is larger than a session file can be.");
    }
    return QString::fromLocal8Bit(std::strerror(refusal.error)) + QLatin1Char('.');
}

// Where an offset into the bytes lies, as "LINE:COLUMN" counted from 1, columns in
// characters.
QString placeOf(const QByteArray& bytes, qsizetype offset) {
    // For the bytes "{", a line break, two blanks and "x", offset 4 is the "x": the break at 1
    // moves the line to 2 and its start to 2, two characters lie before the offset, and the place
    // is "2:3".
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < offset && i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    // The bytes are decoded before they are counted, so a letter that takes two bytes in UTF-8
    // moves the column by one. The max keeps the length from going below 0, which mid() would take
    // as all the rest.
    const qsizetype column =
        QString::fromUtf8(bytes.mid(lineStart, std::max<qsizetype>(0, offset - lineStart))).size() +
        1;
    return QStringLiteral("%1:%2").arg(line).arg(column);
}

} // namespace

QByteArray sessionFile(const Session& session) {
    QJsonArray runs;
    for (const SessionRun& run : session.keptRuns) {
        QJsonObject object{{QStringLiteral("number"), run.number},
                           {QStringLiteral("shown"), run.shown},
                           {QStringLiteral("model"), modelObject(run.model)},
                           {QStringLiteral("start"), startObject(run.start)},
                           {QStringLiteral("steps"), run.steps}};
        // A run without a name is written as it always was.
        if (!run.name.empty())
            object.insert(QStringLiteral("name"), QString::fromStdString(run.name));
        runs.append(object);
    }
    QJsonObject root{
        {QStringLiteral("format"), FormatName},
        {QStringLiteral("version"), SessionFormatVersion},
        {QStringLiteral("start"), startObject(session.start)},
        {QStringLiteral("model"), modelObject(session.model)},
        {QStringLiteral("keptRuns"), runs},
        {QStringLiteral("data"),
         session.data ? QJsonValue(dataObject(*session.data)) : QJsonValue()},
        {QStringLiteral("fit"), session.fit ? QJsonValue(fitObject(*session.fit)) : QJsonValue()}};
    // Leaving out the full run loses nothing, since a Session starts with FullRun and readFields
    // changes it only when the key is there.
    if (session.runLength != FullRun)
        root.insert(QStringLiteral("runLength"), runLengthObject(session.runLength));
    if (session.sweep)
        root.insert(QStringLiteral("sweep"), sweepObject(*session.sweep));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::variant<Session, QString> readSession(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        QString reason = error.errorString();
        // The reason stands as a sentence after the place, so its first letter is raised. The test
        // guards the access to the first character of an empty string.
        if (!reason.isEmpty())
            reason[0] = reason[0].toUpper();
        return placeOf(bytes, error.offset) + QStringLiteral(": ") + reason + QLatin1Char('.');
    }
    try {
        // A document whose top is a list gives an empty object here, so it is refused for having
        // no "format".
        return readFields(Fields(document.object(), {}));
    } catch (const SessionFault& fault) {
        return fault.text();
    }
}

std::variant<Session, QString> readSessionFile(const QByteArray& path, const QString& name,
                                               FileKinds kinds) {
    const auto refused = [&name](const QString& reason) {
        // A reason that begins with a digit is taken to begin with a place, giving "NAME:2:3:
        // reason"; others give "NAME: reason". Reasons without a place, translations included,
        // must therefore not start with a digit.
        const bool placed = !reason.isEmpty() && reason.front().isDigit();
        return oneLine(name) + (placed ? QStringLiteral(":") : QStringLiteral(": ")) + reason;
    };
    const auto bytes = readUserFile(path.toStdString(), std::size_t(MaxSessionFileBytes), kinds);
    // A file that cannot be read is refused before any parsing, in the same one-line form as a
    // fault in its contents.
    if (const auto* refusal = std::get_if<FileRefusal>(&bytes))
        return refused(fileRefusalText(*refusal));
    std::variant<Session, QString> read =
        readSession(QByteArray::fromStdString(std::get<std::string>(bytes)));
    if (const QString* reason = std::get_if<QString>(&read))
        return refused(*reason);
    return read;
}
