/*
 * Holds the table of ready-made lessons and puts into words what each one sets. The settings line
 * is composed from the same row that carries the model, start values, run length and data, so it
 * follows a change to the table. Titles and notes are stored untranslated and looked up each time
 * they are asked for, so the table, built once, serves whatever language is spoken at the time.
 */
#include "lab/Lessons.h"

#include "analysis/BuiltInSeries.h"
#include "export/PhasePlanePicture.h"
#include "export/SpokenSeries.h"
#include "platform/Numbers.h"

#include <QCoreApplication>

#include <vector>

namespace {

// Gives the free functions here a tr in the "Lessons" context. The QT_TRANSLATE_NOOP marks in the
// table name the same context and must go on doing so, or the stored texts would not be found in
// the catalogues.
class Lessons {
    Q_DECLARE_TR_FUNCTIONS(Lessons)
};

constexpr std::string_view LynxHare = "lynx-hare";

// Only the method and the step leave the defaults, so lessons made with it differ from the first
// in how the model is solved, not in its rates.
ModelParameters programsModelBy(Method method, double step) {
    ModelParameters model = defaultParameters();
    model.method = method;
    model.step = step;
    return model;
}

RunLength endingAt(double time) {
    return {RunLength::Unit::EndTime, time};
}

// Each lesson's row. The notes are for the class; what each sets is said by lessonSettings.
std::vector<Lesson> lessonTable() {
    // Relies on a built-in series with this key and at least one point. The last lesson starts
    // from its first counts, with 0 for a count that is missing, and ends at the time of its last
    // point.
    const DataSeries lynxHare = builtInSeriesKeyed(LynxHare)->series();
    const DataPoint& firstCounts = lynxHare.points.front();
    // Lengths are chosen to bear out the notes: without foxes, 45000 is three spans of 15000, so
    // the rabbits multiply by e three times, about twentyfold.
    return {
        {.title = QT_TRANSLATE_NOOP("Lessons", "Cycles from the defaults"),
         .note = QT_TRANSLATE_NOOP(
             "Lessons",
             "Foxes eat rabbits and multiply until the rabbits run short, then starve: both rise "
             "and fall in cycles, the foxes behind. The run circles the equilibrium "
             "anticlockwise; explicit Euler's orbit slowly grows (the drift)."),
         .model = defaultParameters(),
         .start = DefaultStart,
         .length = FullRun,
         .data = {},
         .keptBeside = {},
         .fitted = false},
        {.title = QT_TRANSLATE_NOOP("Lessons", "No foxes"),
         .note = QT_TRANSLATE_NOOP(
             "Lessons",
             "Nothing holds the rabbits back: they multiply by e every 1/a, 15000 time units, "
             "without end. Foxes that have died out do not come back."),
         .model = defaultParameters(),
         .start = {DefaultStart.rabbits, 0},
         .length = endingAt(45000),
         .data = {},
         .keptBeside = {},
         .fitted = false},
        {.title = QT_TRANSLATE_NOOP("Lessons", "Near the equilibrium"),
         .note = QT_TRANSLATE_NOOP(
             "Lessons",
             "Close to the equilibrium the orbit is a small ellipse, one turn of which takes "
             "about the small-oscillation period, 2\u03C0/\u221A(ad). Orbits farther out take "
             "longer."),
         .model = programsModelBy(Method::Rk4, 5),
         .start = {140000, 125},
         .length = endingAt(85000),
         .data = {},
         .keptBeside = {},
         .fitted = false},
        {.title = QT_TRANSLATE_NOOP("Lessons", "Euler against RK4 at a large step"),
         .note = QT_TRANSLATE_NOOP(
             "Lessons",
             "Explicit Euler, the run, goes along the tangent at each step's start and spirals "
             "outward; RK4, kept beside it, keeps to the true orbit. Step through the run to "
             "see each step's arrow along the tangent."),
         .model = programsModelBy(Method::Euler, 50),
         .start = DefaultStart,
         .length = endingAt(150000),
         .data = {},
         .keptBeside = Method::Rk4,
         .fitted = false},
        {.title = QT_TRANSLATE_NOOP("Lessons", "The lynx and hare pelts, fitted"),
         .note = QT_TRANSLATE_NOOP(
             "Lessons",
             "Hare and lynx pelts traded each year, and the model fitted to them by least "
             "squares, each value with its standard error. The fitted run follows the counts' "
             "rise and fall, not every peak."),
         .model = defaultParameters(),
         .start = {firstCounts.rabbits.value_or(0), firstCounts.foxes.value_or(0)},
         .length = endingAt(lynxHare.modelTime(lynxHare.points.size() - 1)),
         .data = LynxHare,
         .keptBeside = {},
         .fitted = true},
    };
}

QString numberText(double value) {
    return QString::fromStdString(platform::shortestText(value));
}

// The length goes with the pointer, so the name need not end in a null character.
QString methodName(Method method) {
    return QString::fromLatin1(nameOf(method).data(), qsizetype(nameOf(method).size()));
}

QString runText(const Lesson& lesson) {
    // A fitted lesson's row holds only the values from before the fit, so neither its model nor,
    // in startText, its start values are quoted.
    if (lesson.fitted)
        return Lessons::tr("the model fitted to the data and its fit used, as Fit and Use "
                           "These do");
    const QString run = QString::fromStdString(runLabel(lesson.model));
    if (!lesson.keptBeside)
        return run;
    return Lessons::tr("%1, and a run by %2 kept beside it")
        .arg(run, methodName(*lesson.keptBeside));
}

// Whatever is not counted in steps is worded as an end time, so a further unit would need a case
// of its own here.
QString lengthText(const RunLength& length) {
    if (length.unit == RunLength::Unit::Steps)
        return Lessons::tr("%1 steps").arg(numberText(length.amount));
    return Lessons::tr("to time %1").arg(numberText(length.amount));
}

QString startText(const Lesson& lesson) {
    if (lesson.fitted)
        return Lessons::tr("from the fitted start values");
    return Lessons::tr("from %1 rabbits and %2 foxes")
        .arg(numberText(lesson.start.rabbits), numberText(lesson.start.foxes));
}

QString dataText(const Lesson& lesson) {
    // An empty key means a lesson without data; any other must be the key of a built-in series, as
    // the lookup's result is used directly.
    if (lesson.data.empty())
        return Lessons::tr("no data");
    return spokenName(*builtInSeriesKeyed(lesson.data));
}

} // namespace

std::span<const Lesson> lessons() {
    // Built on the first call and kept until the program ends, so the span and references to its
    // lessons stay valid between calls.
    static const std::vector<Lesson> table = lessonTable();
    return table;
}

QString lessonTitle(const Lesson& lesson) {
    return Lessons::tr(lesson.title);
}

QString lessonNote(const Lesson& lesson) {
    return Lessons::tr(lesson.note);
}

QString lessonSettings(const Lesson& lesson) {
    // All four parts are filled in by one call to arg, so a percent sign within a part is not
    // taken for a place to fill, as it could be with chained calls.
    return Lessons::tr("Sets: %1; %2; %3; %4.")
        .arg(runText(lesson), lengthText(lesson.length), startText(lesson), dataText(lesson));
}
