#pragma once

#include "analysis/RunNumbers.h"
#include "analysis/SweepPlan.h"

#include <QAbstractTableModel>

#include <span>

// A sweep's runs as a table a list view shows and a keyboard or a screen reader walks
// through: a row a run in the grid's order, its swept values, then every figure of the
// sweep's table, each as the table's file writes it, "—" where the run leaves one undefined,
// and the step at which it left the range ("—" for a run that stayed in it);
// the same text is a cell's hint, whole where the cell shows it shortened. The headers are
// the table's column names in the language spoken. It shows the figures where they are kept
// and copies none.
class SweepRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A new sweep, none of whose runs are shown yet; null for none.
    void showSweep(const SweepPlan* plan);
    // The first runs of the sweep, more of them than before or as many.
    void showRuns(std::span<const RunNumbers> numbers);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const SweepPlan* plan_ = nullptr;
    std::span<const RunNumbers> numbers_;
};
