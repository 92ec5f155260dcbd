/*
 * Turns a sweep as the lab holds it into the texts, the plot and the table that a report prints.
 * reportSweep builds them in turn: the settings line by line, the plot from the runs done, then a
 * table of some or all of those runs. The headings and every row are built from the same axes, the
 * same figures and the same flag for the left-range column, so their cells line up; a column added
 * to one must be added to the other at the same place.
 */
#include "export/ReportSweep.h"

#include "export/PhasePlanePicture.h"
#include "export/SweepPlotPicture.h"
#include "export/SweepTable.h"
#include "platform/Numbers.h"
#include "simulation/Models.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

class ReportSweepText {
    Q_DECLARE_TR_FUNCTIONS(ReportSweepText)
};

QString text(const std::string& words) {
    return QString::fromStdString(words);
}

QString number(double value) {
    return text(platform::shortestText(value));
}

// A column's name as the Sweep tab's table says it.
QString columnName(std::string_view name) {
    // Looked up at run time in the context SweepTable, not ReportSweepText, so the name must be
    // the exact source text filed there. The std::string supplies the ending null that translate
    // needs and a string_view may lack.
    return QCoreApplication::translate("SweepTable", std::string(name).c_str());
}

// Each number as the sweep's table writes it, a whole count whole, "—" where undefined.
QString cellText(std::optional<double> value, bool count) {
    return value ? text(sweepNumberText(*value, count)) : QStringLiteral("\u2014");
}

// Times and rates in the model's time unit, as the sweep plot titles them.
QString axisLine(const SweepAxis& axis, const std::string& timeUnit) {
    const QString title = text(sweepQuantityTitle(axis.quantity, timeUnit));
    // An axis of one value has no range or spacing to tell, so only its from is written.
    if (axis.count == 1)
        return ReportSweepText::tr("%1: %2").arg(title, number(axis.from));
    return (axis.logarithmic
                ? ReportSweepText::tr("%1: %2 values from %3 to %4, spaced logarithmically")
                : ReportSweepText::tr("%1: %2 values from %3 to %4, spaced evenly"))
        .arg(title, QString::number(axis.count), number(axis.from), number(axis.to));
}

bool swept(const SweepPlan& plan, SweepQuantity quantity) {
    return std::any_of(plan.axes.begin(), plan.axes.end(),
                       [quantity](const SweepAxis& axis) { return axis.quantity == quantity; });
}

// What every run of the sweep shares: the method and each value no axis varies.
QString sharedLine(const SweepPlan& plan) {
    const SweepPoint& base = plan.base;
    const std::string_view method = nameOf(base.model.method);
    QStringList shared{QString::fromLatin1(method.data(), qsizetype(method.size()))};
    // Leaves out a value that an axis varies, since the base's value would not hold for the whole
    // sweep.
    const auto add = [&](SweepQuantity quantity, const QString& piece) {
        if (!swept(plan, quantity))
            shared << piece;
    };
    add(SweepQuantity::Step, ReportSweepText::tr("step %1").arg(number(base.model.step)));
    if (base.model.method == Method::Rk45)
        add(SweepQuantity::Tolerance,
            ReportSweepText::tr("tolerance %1").arg(number(base.model.tolerance)));
    add(SweepQuantity::Rabbits, ReportSweepText::tr("%1 rabbits").arg(number(base.start.rabbits)));
    add(SweepQuantity::Foxes, ReportSweepText::tr("%1 foxes").arg(number(base.start.foxes)));
    // A parameter of the model is named by its symbol in every language.
    const Coefficients& k = base.model.coefficients;
    // A parameter whose symbol names no sweep quantity is passed over.
    for (const ParameterEntry& entry : entryOf(k.model).parameters)
        if (const std::optional<SweepQuantity> quantity = sweepQuantityNamed(entry.symbol))
            add(*quantity, QStringLiteral("%1 %2").arg(
                               QLatin1String(entry.symbol.data(), qsizetype(entry.symbol.size())),
                               number(*parameter(k, entry.symbol))));
    shared << ReportSweepText::tr("%1 steps").arg(plan.steps);
    return ReportSweepText::tr("The same in every run: %1.").arg(shared.join(QStringLiteral(", ")));
}

QStringList settingsOf(const LabSweepState& sweep) {
    const SweepPlan& plan = sweep.plan;
    QStringList lines;
    for (const SweepAxis& axis : plan.axes)
        lines << axisLine(axis, plan.base.model.timeUnit);
    lines << sharedLine(plan);
    lines << ReportSweepText::tr("Figure shown: %1")
                 .arg(text(sweepFigureTitle(sweep.figure, plan.base.model.timeUnit)));
    // done counts the runs computed and all those planned. Each arg fills the lowest marker left,
    // so done must be passed first: 12 and then 40 gives "12 of 40".
    const auto done = qsizetype(sweep.done.size());
    const qint64 all = plan.runCount();
    switch (sweep.standing) {
    case LabSweepState::Standing::Done:
        lines << ReportSweepText::tr("%1 runs.").arg(all);
        break;
    case LabSweepState::Standing::Computing:
        lines << ReportSweepText::tr("Still computing: %1 of %2 runs were done when the report "
                                     "was made.")
                     .arg(done)
                     .arg(all);
        break;
    case LabSweepState::Standing::Cancelled:
        lines << ReportSweepText::tr("Cancelled after %1 of %2 runs.").arg(done).arg(all);
        break;
    case LabSweepState::Standing::Stopped:
        lines << ReportSweepText::tr("Stopped by an error after %1 of %2 runs.").arg(done).arg(all);
        break;
    }
    return lines;
}

// The figures the table gives, the one the plot shows first, then those of the lesson's
// questions: the period, the drift and the half-step change; few enough for the page.
std::vector<SweepFigureName> tableFigures(SweepFigure shown) {
    // The second loop skips the shown figure, so that it does not get two columns: with Drift
    // shown the order is drift, measured period, half-step change.
    std::vector<SweepFigureName> figures;
    for (const SweepFigureName& entry : sweepFigureNames())
        if (entry.figure == shown)
            figures.push_back(entry);
    for (const SweepFigure figure :
         {SweepFigure::MeasuredPeriod, SweepFigure::Drift, SweepFigure::HalfStepChange})
        for (const SweepFigureName& entry : sweepFigureNames())
            if (entry.figure == figure && figure != shown)
                figures.push_back(entry);
    return figures;
}

// After the figures, as in the sweep's table: where a run left the range.
const char* const LeftRangeTitle = QT_TRANSLATE_NOOP("SweepTable", "left range at step");

} // namespace

std::vector<std::size_t> reportedSweepRuns(std::size_t done) {
    // Up to 50 runs each index stands for itself, and none done gives an empty list. Beyond that,
    // i is stretched from 0..49 to 0..done - 1 and rounded: 99 runs give 0, 2, 4 up to 98, and 51
    // runs leave out only index 25. The stretch is then more than 1, so no index comes twice, and
    // shown - 1 is 49, so the division never meets zero.
    std::vector<std::size_t> runs;
    const std::size_t shown = std::min(done, MostReportedSweepRuns);
    for (std::size_t i = 0; i < shown; ++i)
        runs.push_back(shown == done ? i
                                     : std::size_t(std::llround(double(i) * double(done - 1) /
                                                                double(shown - 1))));
    return runs;
}

ReportSweep reportSweep(const LabSweepState& sweep, const SweepPoint& present) {
    ReportSweep shown;
    shown.settings = settingsOf(sweep);
    // The plot takes all the runs done, the table only those picked below.
    shown.plot = sweepPlotPicture(sweepPlotOf(sweep.plan, sweep.done, sweep.figure, present));
    const std::vector<SweepFigureName> figures = tableFigures(sweep.figure);
    const std::vector<std::size_t> runs = reportedSweepRuns(sweep.done.size());
    // Only the runs listed are asked, so a run that left the range but is not in the table adds no
    // column of dashes. What counts is whether a step is held, not its value.
    const bool anyLeft = std::any_of(runs.begin(), runs.end(), [&](std::size_t run) {
        return bool(sweep.done[run].leftRangeAt);
    });
    for (const SweepAxis& axis : sweep.plan.axes)
        shown.headings << columnName(nameOf(axis.quantity));
    for (const SweepFigureName& figure : figures)
        shown.headings << columnName(figure.name);
    if (anyLeft)
        shown.headings << columnName(LeftRangeTitle);
    for (const std::size_t run : runs) {
        // done follows the grid's order, so one index finds both a run's numbers and, through the
        // plan, its point.
        const SweepPoint point = sweep.plan.pointAt(std::int64_t(run));
        const RunNumbers& numbers = sweep.done[run];
        QStringList row;
        // The cells follow the order of the headings above: axes, figures, then the left-range
        // step where that column exists.
        for (const SweepAxis& axis : sweep.plan.axes)
            row << cellText(valueOf(axis.quantity, point), countsAnimals(axis.quantity));
        for (const SweepFigureName& figure : figures)
            row << cellText(figureOf(numbers, figure.figure), figure.countsAnimals);
        if (anyLeft)
            row << (numbers.leftRangeAt ? QString::number(*numbers.leftRangeAt)
                                        : QStringLiteral("\u2014"));
        shown.rows.push_back(row);
    }
    // The note stays empty when every run done is listed, and the report then prints none.
    if (runs.size() < sweep.done.size())
        shown.tableNote = ReportSweepText::tr("The table lists %1 of the %2 runs, spread evenly "
                                              "over them; the Sweep tab's Save Table, or the "
                                              "command line's --sweep-table, writes them all.")
                              .arg(runs.size())
                              .arg(sweep.done.size());
    return shown;
}
