#pragma once

#include "analysis/FittedRun.h"
#include "lab/Lab.h"
#include "widgets/WrappedText.h"

#include <QGroupBox>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

class FitJob;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The fit of the model to the data the program holds: how to fit ("Plain squares" instead of
// the logarithms of the counts; "Start values fixed to the first row"), "Fit", which fits on
// a thread of its own while every window goes on, showing each iteration, and "Cancel",
// which stops it. Each parameter's row has a "held" box: a parameter held keeps the value the
// model has in the fit. A fit that converged is the program's last fit, shown as each fitted
// value ± its standard error, the sum of squares, R² of each series, the iterations and the
// solver's verdict in plain words: the values to the digits a class reads, exactly in each
// hint and in a copy ("Copy Exact Values", Ctrl+C, of the rows chosen or of all); "Use These" makes
// its coefficients the model and its start values the window's, a method and step nobody chose
// those of a run that follows the data (FittedRun.h), says so and how far a full run reaches, and
// keeps a run of it. A fit that does not converge, or is cancelled, says so and changes nothing.
class FitPanel : public QGroupBox {
    Q_OBJECT
public:
    FitPanel(Lab& lab, QWidget* parent);

    // Shows the data's and the last fit's state when they changed since last shown.
    void follow();
    // From Fit until the fit's end is shown.
    bool fitting() const;

    QCheckBox* plainSquaresChoice() const { return plainSquares_; }
    QCheckBox* fixedStartChoice() const { return fixedStart_; }
    QPushButton* fitButton() const { return fit_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* useButton() const { return use_; }
    QProgressBar* progressBar() const { return progress_; }
    // What the fit is doing, or how the last one ended.
    QLabel* status() const { return status_; }
    // The last fit: a row each, its caption and its value.
    QTreeWidget* result() const { return result_; }

    void fitClicked();
    void cancelClicked();
    void useClicked();
    // Fit, then Use These once the fit converges.
    void fitAndUse();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void copyRows() const;
    void progressed(const FitProgress& progress);
    void finished(const FitResult& fit);
    void showLastFit();
    void heldChanged(QTreeWidgetItem* item, int column);
    void enableControls();

    Lab& lab_;
    FitJob* job_;
    QCheckBox* plainSquares_;
    QCheckBox* fixedStart_;
    QPushButton* fit_;
    QPushButton* cancel_;
    QPushButton* use_;
    QProgressBar* progress_;
    WrappedText* status_;
    QTreeWidget* result_;
    // The method and step Use These set last: the model keeps them as nobody's choice.
    std::optional<FittedRun> set_;
    bool cancelled_ = false;
    // Whether the fit under way is used once it converges.
    bool useWhenConverged_ = false;
    std::uint64_t shownDataChanges_ = ~std::uint64_t(0);
    // The symbols whose "held" box is checked, kept while the rows are shown anew, and the
    // model whose parameters the rows list before a fit.
    std::set<std::string> held_;
    Model showingModel_ = Model::LotkaVolterra;
};
