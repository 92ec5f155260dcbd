#pragma once

#include "analysis/SweepFigure.h"
#include "analysis/SweepPlan.h"
#include "explorer/sweep/SweepAxisFields.h"
#include "graph/SweepPlot.h"
#include "lab/ExplorerHost.h"
#include "platform/SaveDialog.h"
#include "widgets/WrappedText.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class SweepJob;
class SweepPlotView;
class SweepRowsModel;

// The Explorer's Sweep tab: many full runs of the present model and start values, one or two
// of their quantities varied over a grid, and one figure of each run shown as a curve or a
// colour map. The sweep is the lab's: it goes on computing while the Explorer is closed,
// and shows again when it reopens. "Run Sweep" computes the grid off the window's thread, with
// progress, and "Cancel" stops it; the plot fills in as the runs come. A click on a run's point or
// cell, or Enter on its row in the table under the plot, makes that run's values the model and
// start values and keeps its run. "Save Table…" writes the runs as the command line's
// --sweep-table does.
//
//   First parameter       [step  v] from [0.5  ] to [50  ] runs [20] [x] log
//   [ ] Second parameter  [foxes v] from [100  ] to [300 ] runs [10] [ ] log
//   Figure [Drift (%) v]  [Run Sweep] [Cancel]  [=======>     12 of 20 runs]
//   status line
//   +-- sweep plot ---------------------------------------------------+
//   +----------------------------------------------------------------+
//   [Save sweep plot…] [Copy sweep plot]
//   +-- step | end rabbits | … (a row a run) -------------------------+
//   [Use This Run] [Save Table…]
class SweepView : public QWidget {
    Q_OBJECT
public:
    SweepView(ExplorerHost& host, QWidget* parent);
    ~SweepView() override;

    SweepAxisFields* firstAxis() const { return axes_[0]; }
    SweepAxisFields* secondAxis() const { return axes_[1]; }
    QCheckBox* secondAxisBox() const { return secondAxisBox_; }
    QComboBox* figureChoice() const { return figure_; }
    QPushButton* runButton() const { return run_; }
    QPushButton* cancelButton() const { return cancel_; }
    QProgressBar* progress() const { return progress_; }
    QLabel* status() const { return status_; }
    SweepPlotView* plot() const { return plot_; }
    QTableView* runsTable() const { return table_; }
    QPushButton* useRunButton() const { return useRun_; }
    QPushButton* saveTableButton() const { return saveTable_; }
    platform::SaveDialog& saveTableDialog() { return saveTableDialog_; }
    // The sweep shown, the lab's, computing or ended; null before the first.
    const SweepJob* sweep() const { return shown_.get(); }

    // Shows the lab's sweep when another one is the lab's, and brings the present model's mark
    // up to the host's model and start values.
    void follow();

    void runClicked();
    void cancelClicked();
    void saveTableClicked();
    // Makes the run of the grid index the model and start values, and keeps its run.
    void useRun(std::int64_t index);

private:
    QGridLayout* makeSweepControls();
    QWidget* makeRunsPart();
    void connectControls();
    // The plan the fields give, with the present model and start values as its base.
    std::variant<SweepPlan, SweepAxisFields::Refusal> planOfFields() const;
    void refuse(const SweepAxisFields::Refusal& refusal);
    void showLabSweep();
    void showButtons(bool computing);
    void refresh();
    void ended();
    void showPlot();
    std::optional<SweepPlot> plotNow() const;
    SweepPoint present() const;
    SweepFigure chosenFigure() const;

    ExplorerHost& host_;
    SweepAxisFields* axes_[2];
    QCheckBox* secondAxisBox_;
    QComboBox* figure_;
    QPushButton* run_;
    QPushButton* cancel_;
    QProgressBar* progress_;
    WrappedText* status_;
    SweepPlotView* plot_;
    QTableView* table_;
    SweepRowsModel* rows_;
    QPushButton* useRun_;
    QPushButton* saveTable_;
    platform::SaveDialog saveTableDialog_;
    // The lab's sweep as last shown, shared with the lab.
    std::shared_ptr<SweepJob> shown_;
    // Progress is shown at most at the display's rate, the plot drawn anew less often.
    QTimer refreshClock_;
    QElapsedTimer sinceDrawn_;
    bool endShown_ = false;
    SweepPoint presentShown_;
    // The field refused last, whose message a screen reader reads until a sweep starts.
    QPointer<QWidget> refused_;
};
