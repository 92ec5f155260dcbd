/*
 * Serves a sweep to a table view from two borrowed things: the plan, from which the swept values
 * are worked out, and a span of finished runs, from which the figures are read. showSweep() resets
 * the table to a plan without rows, and showRuns() then lets it grow as runs finish. Both the plan
 * and the runs must outlive their use here, so the owner calls showSweep() with null before it
 * lets them go.
 */
#include "explorer/sweep/SweepRowsModel.h"

#include "analysis/SweepFigure.h"
#include "export/SweepTable.h"

#include <QCoreApplication>

namespace {

// A column's name in the sweep's table, as the screen says it: the table's file keeps it in
// English.
QString spokenColumnName(std::string_view name) {
    // A string_view need not end in a null character, which translate() needs, hence the copy.
    return QCoreApplication::translate("SweepTable", std::string(name).c_str());
}

// Each number as the sweep's table writes it, a whole count whole.
QString numberText(std::optional<double> value, bool count) {
    return value ? QString::fromStdString(sweepNumberText(*value, count))
                 : QStringLiteral("\u2014");
}

// After the figures, as in the sweep's table: where a run left the range, and so where its
// figures end.
const char* const LeftRangeTitle = QT_TRANSLATE_NOOP("SweepTable", "left range at step");

QString stepText(std::optional<int> step) {
    return step ? QString::number(*step) : QStringLiteral("\u2014");
}

} // namespace

void SweepRowsModel::showSweep(const SweepPlan* plan) {
    beginResetModel();
    plan_ = plan;
    // The old span belongs to the sweep before, so it goes within the same reset as the plan.
    numbers_ = {};
    endResetModel();
}

void SweepRowsModel::showRuns(std::span<const RunNumbers> numbers) {
    const int shown = int(numbers_.size());
    const int now = int(numbers.size());
    // Only the new rows are announced, which keeps the view's selection and scroll position: with
    // 3 rows shown and 5 runs now, rows 3 to 4 are inserted. An equal count swaps the span without
    // a signal.
    if (now > shown)
        beginInsertRows({}, shown, now - 1);
    numbers_ = numbers;
    if (now > shown)
        endInsertRows();
}

int SweepRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(numbers_.size());
}

int SweepRowsModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !plan_)
        return 0;
    // The one added is the last column, the step at which a run left the range.
    return int(plan_->axes.size() + sweepFigureNames().size()) + 1;
}

QVariant SweepRowsModel::data(const QModelIndex& index, int role) const {
    if (!plan_ || !index.isValid() ||
        (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::TextAlignmentRole))
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    const auto axes = int(plan_->axes.size());
    const auto run = std::size_t(index.row());
    if (index.column() < axes) {
        const SweepAxis& axis = plan_->axes[std::size_t(index.column())];
        // Swept values are not stored with a run; the plan gives them from the row, which is the
        // run's grid index.
        return numberText(valueOf(axis.quantity, plan_->pointAt(std::int64_t(run))),
                          countsAnimals(axis.quantity));
    }
    // Counted from the first figure: with two axes, table column 2 is figure 0.
    const auto column = std::size_t(index.column() - axes);
    if (column == sweepFigureNames().size())
        return stepText(numbers_[run].leftRangeAt);
    const SweepFigureName& figure = sweepFigureNames()[column];
    return numberText(figureOf(numbers_[run], figure.figure), figure.countsAnimals);
}

QVariant SweepRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || !plan_)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    const auto axes = int(plan_->axes.size());
    if (section < axes)
        return spokenColumnName(nameOf(plan_->axes[std::size_t(section)].quantity));
    const auto column = std::size_t(section - axes);
    return spokenColumnName(column == sweepFigureNames().size() ? LeftRangeTitle
                                                                : sweepFigureNames()[column].name);
}
