/*
 * Runs a least-squares fit of the model to the data held, lists the result and makes it the lab's
 * model on request. fitClicked gathers the options and starts the job, whose signals come back to
 * progressed, finished or the handler of an error; a converged result is stored as the lab's last
 * fit, from which the list and useClicked work. cancelled_ and useWhenConverged_ carry the user's
 * wishes from the click to the job's end. follow brings the panel up to the lab's data and model,
 * and enableControls sets the buttons from whether a fit runs.
 */
#include "explorer/panels/FitPanel.h"

#include "analysis/FittedRun.h"
#include "export/FitReport.h"
#include "export/FitVerdictText.h"
#include "export/ParameterWords.h"
#include "export/ReadableNumber.h"
#include "export/SpokenPhrase.h"
#include "export/TimeUnitWords.h"
#include "lab/FitJob.h"
#include "platform/ErrorReport.h"
#include "platform/Numbers.h"
#include "simulation/Models.h"
#include "widgets/PanelButton.h"
#include "widgets/WrappedText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>
#include <utility>

namespace {

// The last entry is the number of columns.
enum Column { Caption, Value, Columns };
// Where an item keeps its value's exact text.
constexpr int ExactRole = Qt::UserRole;
// Where a parameter's row keeps its symbol.
constexpr int SymbolRole = Qt::UserRole + 1;

// The last fit's rows, each with its meaning: the value to the digits a class reads, and
// exactly, as the command line's report gives it.
struct FitRow {
    // The caption and the value are the texts of the row's two cells, the meaning and the exact
    // value their tooltips. Copying takes the exact text, not the one shown.
    QString caption;
    QString meaning;
    QString value;
    QString exact;
    // A parameter's symbol, which its row's "held" box holds; empty for the other rows.
    std::string_view symbol{};
};

QString text(const std::string& words) {
    return QString::fromStdString(words);
}

// Both texts come from the same fitted value: one rounded for reading, one in the report's form.
FitRow fittedRow(const QString& caption, const QString& meaning, const FittedValue& fitted) {
    return {caption, meaning, text(readableFitted(fitted)), text(fittedValueText(fitted))};
}

// A parameter's row, by its symbol and, in its hint, the model's words for it.
FitRow parameterRow(Model model, std::string_view symbol, const FittedValue& fitted) {
    QString words = parameterCaption(model, symbol);
    // Indexing the first letter needs a word to be there.
    if (!words.isEmpty())
        words[0] = words[0].toUpper();
    FitRow row = fittedRow(QString::fromLatin1(symbol.data(), qsizetype(symbol.size())),
                           FitPanel::tr("%1, ± its standard error").arg(words), fitted);
    // Only a view of the characters, which must therefore outlive the row; the callers pass
    // symbols from the model's own table of parameters.
    row.symbol = symbol;
    return row;
}

// Before a fit, the model's parameters with nothing fitted, so that any can be held.
std::vector<FitRow> parameterRows(Model model) {
    std::vector<FitRow> rows;
    for (const ParameterEntry& entry : entryOf(model).parameters)
        rows.push_back(parameterRow(model, entry.symbol, {}));
    return rows;
}

QString numberText(double value) {
    return QString::fromStdString(platform::shortestText(value));
}

// What Use These made of the method and step, and how far a run of the run length reaches
// beside the data, in the time unit it set, the data's.
QString followingText(const DataSeries& series, const ModelParameters& model,
                      const RunLength& length, bool methodSet, bool stepSet) {
    const QString unit = spokenTimeUnit(model.timeUnit);
    const QString step = numberText(model.step);
    const QString set =
        methodSet && stepSet
            ? FitPanel::tr("Use These set the adaptive method and steps of %1 %2, as the data "
                           "call for.")
                  .arg(step, unit)
        : methodSet ? FitPanel::tr("Use These set the adaptive method; the step chosen stays.")
        : stepSet
            ? FitPanel::tr("Use These set steps of %1 %2; the method chosen stays.").arg(step, unit)
            : FitPanel::tr("The method and step chosen stay.");
    // The reach is the planned number of steps times their width: 1000 steps of 0.02 reach 20,
    // which covers data that span 20 but falls short of data that span 21.
    const int steps = plannedSteps(length, model.step);
    const double reach = double((long double)steps * model.step);
    const double span = series.modelTime(series.points.size() - 1);
    const QString covers =
        reach >= span
            ? FitPanel::tr("A full run of %1 steps covers %2 %3, the data's %4 and more.")
            : FitPanel::tr("A full run of %1 steps covers %2 %3, short of the data's %4: a "
                           "wider step covers them.");
    // The number of steps goes in first and the other three values in one call, so that a "%4"
    // within the unit's name stays as it is.
    return set + QLatin1Char(' ') +
           covers.arg(steps).arg(numberText(reach), unit, numberText(span));
}

std::vector<FitRow> fitRows(const FitResult& fit) {
    std::vector<FitRow> rows;
    const auto parameters = entryOf(fit.model).parameters;
    // A fit's coefficients stand in the order of its model's parameters, so one index serves both.
    // A change in the order of either would put values beside the wrong symbols.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        rows.push_back(parameterRow(fit.model, parameters[i].symbol, fit.coefficients[i]));
    const QString iterations = text(platform::intToText(fit.iterations));
    // These rows have no symbol unless one is given, so they get no box to hold them by. They
    // follow the parameters in the order written here.
    const FitRow others[] = {
        fittedRow(FitPanel::tr("start rabbits"),
                  FitPanel::tr("The prey at the first time, ± its standard error"),
                  fit.startRabbits),
        fittedRow(FitPanel::tr("start foxes"),
                  FitPanel::tr("The predator at the first time, ± its standard error"),
                  fit.startFoxes),
        {FitPanel::tr("sum of squares"),
         FitPanel::tr("Of the differences between model and counts, on the scale fitted"),
         text(readableNumber(fit.sumOfSquares)), text(fitNumberText(fit.sumOfSquares))},
        {FitPanel::tr("R² rabbits"),
         FitPanel::tr("How much of the prey's variation the model explains, up to 1"),
         text(readableShare(fit.rSquaredRabbits)), text(fitNumberText(fit.rSquaredRabbits))},
        {FitPanel::tr("R² foxes"),
         FitPanel::tr("How much of the predator's variation the model explains, up to 1"),
         text(readableShare(fit.rSquaredFoxes)), text(fitNumberText(fit.rSquaredFoxes))},
        {FitPanel::tr("iterations"), FitPanel::tr("The solver's iterations"), iterations,
         iterations},
        // The solver's own words are the verdict's exact form.
        {FitPanel::tr("verdict"),
         FitPanel::tr("How the solver ended, in its own words in the hint"),
         fitVerdictText(fit.verdict), text(fit.verdict)}};
    rows.insert(rows.end(), std::begin(others), std::end(others));
    return rows;
}

} // namespace

FitPanel::FitPanel(Lab& lab, QWidget* parent)
    : QGroupBox(FitPanel::tr("Fit"), parent), lab_(lab), job_(new FitJob(this)) {
    plainSquares_ = new QCheckBox(FitPanel::tr("Plain s&quares"), this);
    plainSquares_->setToolTip(FitPanel::tr("Fit the counts themselves, which weighs the large "
                                           "counts more, instead of their logarithms"));
    fixedStart_ = new QCheckBox(FitPanel::tr("Start values fi&xed to the first row"), this);
    fixedStart_->setToolTip(FitPanel::tr("Hold the start values at the first row's counts "
                                         "and fit the coefficients alone"));
    fit_ = panelButton(this, FitPanel::tr("&Fit"),
                       FitPanel::tr("Fit the model's parameters not held and the start values "
                                    "to the data by least squares, while the windows go on"));
    cancel_ = panelButton(this, FitPanel::tr("Ca&ncel"), FitPanel::tr("Stop the fit"));
    use_ = panelButton(this, FitPanel::tr("Use T&hese"),
                       FitPanel::tr("Make the fitted coefficients the model and the fitted "
                                    "start values the window's, and keep a run of them. A "
                                    "method and step still the program's own become the "
                                    "adaptive method in steps a full run of which covers the "
                                    "data; chosen ones stay."));
    progress_ = new QProgressBar(this);
    progress_->setTextVisible(false);
    progress_->setAccessibleName(FitPanel::tr("Fit under way"));
    // Shown while a fit runs, its place kept while none does.
    QSizePolicy keepPlace = progress_->sizePolicy();
    // Without this the layout would close up each time a fit ends and open again at the next one.
    keepPlace.setRetainSizeWhenHidden(true);
    progress_->setSizePolicy(keepPlace);
    status_ = new WrappedText(panelTextWidth(*this), this);
    status_->setTextFormat(Qt::PlainText);
    status_->keepRoomFor({});
    result_ = new QTreeWidget(this);
    result_->setColumnCount(Columns);
    result_->setHeaderLabels({FitPanel::tr("Fitted"), FitPanel::tr("Value ± standard error")});
    result_->headerItem()->setToolTip(
        Caption, FitPanel::tr("A parameter checked is held at the model's value, not fitted"));
    result_->setRootIsDecorated(false);
    result_->setAccessibleName(FitPanel::tr("Fit result"));
    result_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    result_->header()->setStretchLastSection(false);
    result_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // As the list's only action, this is also its context menu, which the policy below builds from
    // the widget's actions.
    auto* copy = new QAction(FitPanel::tr("&Copy Exact Values"), result_);
    result_->addAction(copy);
    result_->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy, &QAction::triggered, this, [this] { copyRows(); });
    // The list's own copy would take the shown text of one cell.
    result_->installEventFilter(this);
    // The signal comes for a change to any cell of the list; heldChanged picks out the boxes.
    connect(result_, &QTreeWidget::itemChanged, this, &FitPanel::heldChanged);
    auto* grid = new QGridLayout(this);
    grid->addWidget(plainSquares_, 0, 0, 1, 4);
    grid->addWidget(fixedStart_, 1, 0, 1, 4);
    grid->addWidget(fit_, 2, 0);
    grid->addWidget(cancel_, 2, 1);
    grid->addWidget(progress_, 2, 2, 1, 2);
    grid->addWidget(result_, 3, 0, 1, 4);
    grid->addWidget(use_, 4, 0);
    // Last, so that what it says pushes no button down.
    grid->addWidget(status_, 5, 0, 1, 4);
    grid->setColumnStretch(3, 1);

    connect(fit_, &QPushButton::clicked, this,
            [this] { platform::runHandler([this] { fitClicked(); }); });
    connect(cancel_, &QPushButton::clicked, this,
            [this] { platform::runHandler([this] { cancelClicked(); }); });
    connect(use_, &QPushButton::clicked, this,
            [this] { platform::runHandler([this] { useClicked(); }); });
    // An iteration changes the status line alone: no handler, so the other views need not
    // look again.
    connect(job_, &FitJob::progressed, this, &FitPanel::progressed);
    // Unlike progress, the end of a fit can change the lab, so it goes through runHandler as a
    // click does.
    connect(job_, &FitJob::finished, this,
            [this](const FitResult& fit) { platform::runHandler([&] { finished(fit); }); });
    connect(job_, &FitJob::failed, this, [this](const std::exception_ptr& error) {
        platform::runHandler([&] {
            // The panel is put in order before the error is thrown on, since nothing after the
            // rethrow would run. Clearing the wish to use the result keeps it from outliving the
            // fit it was made for.
            useWhenConverged_ = false;
            status_->setWrappedText(FitPanel::tr("The fit stopped on an error; nothing changed."));
            enableControls();
            std::rethrow_exception(error);
        });
    });
    // Needs the widgets made above: it fills the list and sets the buttons for the lab as it
    // stands.
    follow();
}

bool FitPanel::fitting() const {
    return job_->running();
}

// Cheap to call often: the rows are made again only when the model or the data's change count
// differs from what was last shown. The buttons are set at each call, since a fit may have started
// or ended without either changing.
void FitPanel::follow() {
    const LoadedSeries& data = lab_.data();
    // Before a fit, the rows are the parameters of the model chosen now.
    if (!lab_.lastFit() && lab_.model().coefficients.model != showingModel_)
        showLastFit();
    if (data.changes() != shownDataChanges_) {
        shownDataChanges_ = data.changes();
        // New data come with the last fit let go, so the list goes back to the model's parameters
        // with nothing fitted.
        showLastFit();
        // While a fit runs, the status line belongs to its progress.
        if (!fitting())
            status_->setWrappedText(data.series() ? QString()
                                                  : FitPanel::tr("Open data to fit the model to."));
    }
    enableControls();
}

void FitPanel::fitClicked() {
    const std::optional<DataSeries>& series = lab_.data().series();
    // Refuses quietly without data, during another fit, or for a model other than this one.
    // fitAndUse calls this too and finds out afterwards whether a fit began.
    if (!series || fitting() || lab_.model().coefficients.model != Model::LotkaVolterra)
        return;
    FitOptions options;
    options.scale = plainSquares_->isChecked() ? FitScale::Plain : FitScale::Logarithms;
    options.fixedStart = fixedStart_->isChecked();
    // Both are taken from the lab at the click; a parameter held stays at the value it has here.
    options.model = lab_.model().coefficients;
    options.start = lab_.startValues();
    // held_ keeps symbols, while the options want places in the model's parameters. A symbol this
    // model lacks has no place and is passed over, but stays in held_.
    for (const std::string& symbol : held_)
        if (const auto place = parameterIndex(options.model.model, symbol))
            options.heldParameters[*place] = true;
    // Left over from the fit before, the first flag would make finished drop the new result, and
    // the second would put it to use unasked.
    cancelled_ = false;
    useWhenConverged_ = false;
    job_->start(*series, std::move(options));
    status_->setWrappedText(FitPanel::tr("Fitting…"));
    enableControls();
}

void FitPanel::fitAndUse() {
    fitClicked();
    // Set after fitClicked, which clears it. It stays false when no fit began, so that no later
    // fit is used by surprise.
    useWhenConverged_ = fitting();
}

// Only asks the job to stop; the fit counts as running until the job says so. The flag makes
// finished drop the result even if the fit converged before the request reached it.
void FitPanel::cancelClicked() {
    if (!fitting())
        return;
    cancelled_ = true;
    job_->cancel();
    status_->setWrappedText(FitPanel::tr("Cancelling…"));
    enableControls();
}

void FitPanel::useClicked() {
    if (!lab_.lastFit())
        return;
    const ModelValues fitted = lab_.lastFit()->values();
    // Changed as a copy and given to the lab in one piece below.
    ModelParameters model = lab_.model();
    model.coefficients = fitted.coefficients;
    const std::optional<DataSeries>& series = lab_.data().series();
    if (series) {
        // The coefficients were fitted against the data's times, so the model takes its time unit
        // from the data as well.
        model.timeUnit = fittedTimeUnit(*series);
        // A value still the program's own, or the one Use These set last, nobody chose.
        const ModelParameters programs = defaultParameters();
        const FittedRun following = fittedRunOf(*series);
        // Judged by the value alone: a step typed in by hand that equals the program's own counts
        // as one nobody chose, and is replaced. Method and step are judged apart, so one can be
        // set while the other stays.
        const bool methodSet =
            model.method == programs.method || (set_ && model.method == set_->method);
        const bool stepSet = model.step == programs.step || (set_ && model.step == set_->step);
        if (methodSet)
            model.method = following.method;
        if (stepSet)
            model.step = following.step;
        set_ = FittedRun{model.method, model.step};
        // Told of the model as changed just above, so that the reach it gives is that of the steps
        // the run will take.
        status_->setWrappedText(
            followingText(*series, model, lab_.runLength(), methodSet, stepSet));
    }
    // The run comes last, so that it is made with both the new model and the new start values.
    lab_.setModel(model);
    lab_.setStartValues(fitted.start);
    lab_.runNow();
}

void FitPanel::progressed(const FitProgress& progress) {
    // A report may still come in after Cancel was pressed, and would write over "Cancelling…".
    if (cancelled_ || !fitting())
        return;
    status_->setWrappedText(
        FitPanel::tr("Fitting… iteration %1, sum of squares %2")
            .arg(progress.iteration)
            .arg(QString::fromStdString(readableNumber(progress.sumOfSquares))));
}

void FitPanel::finished(const FitResult& fit) {
    // Taken and cleared at once, so that the wish is spent however the fit ended.
    const bool use = std::exchange(useWhenConverged_, false);
    // Asked first, since a cancelled fit may have converged all the same. In this branch and the
    // next, the lab's last fit and the rows stay as they were.
    if (cancelled_) {
        status_->setWrappedText(FitPanel::tr("The fit was cancelled; nothing changed."));
    } else if (!fit.converged) {
        status_->setWrappedText(FitPanel::tr("The fit did not converge: ") +
                                fitVerdictText(fit.verdict) + FitPanel::tr(" Nothing changed."));
    } else {
        // Stored before the two calls that read it from the lab: showLastFit makes the rows from
        // it, and useClicked returns at once without it.
        lab_.lastFit() = fit;
        showLastFit();
        const QString converged =
            fit.iterations == 1
                ? FitPanel::tr("Converged after 1 iteration.")
                : FitPanel::tr("Converged after %1 iterations.").arg(fit.iterations);
        status_->setWrappedText(converged);
        if (use) {
            useClicked();
            // useClicked has put its own words in the status line, so the news of convergence goes
            // before them again.
            status_->setWrappedText(converged + QLatin1Char(' ') + status_->text());
        }
    }
    enableControls();
}

void FitPanel::showLastFit() {
    // Rows made anew are no change to what is held.
    const QSignalBlocker quiet(result_);
    // Deletes the items, so no pointer to a row may be kept across a call of this method.
    result_->clear();
    // The options show how the fit shown was made.
    if (lab_.lastFit()) {
        // Overwrites what the two boxes were set to; the next fit starts from the options of the
        // one shown unless they are changed.
        plainSquares_->setChecked(lab_.lastFit()->scale == FitScale::Plain);
        fixedStart_->setChecked(lab_.lastFit()->fixedStart);
    }
    for (const FitRow& row : lab_.lastFit() ? fitRows(*lab_.lastFit())
                                            : parameterRows(lab_.model().coefficients.model)) {
        // The list owns the item and adds it at the end, so the rows stand in the order they were
        // made.
        auto* item = new QTreeWidgetItem(result_);
        item->setText(Caption, row.caption);
        item->setToolTip(Caption, row.meaning);
        item->setText(Value, row.value);
        item->setToolTip(Value, row.exact);
        // Kept as data beside the shown text, for copyRows to read.
        item->setData(Value, ExactRole, row.exact);
        if (!row.symbol.empty()) {
            const std::string symbol(row.symbol);
            // The symbol marks the row as a parameter's; heldChanged passes over rows without one.
            item->setData(Caption, SymbolRole, QString::fromStdString(symbol));
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // The boxes are set from held_, which outlasts the rows, so a parameter stays held
            // when a fit ends or the data change.
            item->setCheckState(Caption, held_.contains(symbol) ? Qt::Checked : Qt::Unchecked);
        }
    }
    // Remembered for follow, which makes the rows again once the lab's model is another, as long
    // as no fit is held.
    showingModel_ = lab_.model().coefficients.model;
}

void FitPanel::heldChanged(QTreeWidgetItem* item, int column) {
    const QString symbol = item->data(Caption, SymbolRole).toString();
    // A change in the value column, or on a row that is no parameter's, says nothing about what is
    // held.
    if (column != Caption || symbol.isEmpty())
        return;
    // held_ is a set, so a change that leaves the box as it was does no harm. The next fit reads
    // it; one under way keeps the options it was started with.
    if (item->checkState(Caption) == Qt::Checked)
        held_.insert(symbol.toStdString());
    else
        held_.erase(symbol.toStdString());
}

bool FitPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == result_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copyRows();
        // Stops the key here, so that the list does not copy over the text just put on the
        // clipboard.
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

// Tab-separated, as a spreadsheet pastes it: a line for each row chosen, or for every row.
void FitPanel::copyRows() const {
    // The selection need not come in the order of the rows: rows 5 and 2 chosen in turn are sorted
    // below and copied as 2, then 5.
    QList<QTreeWidgetItem*> rows = result_->selectedItems();
    if (rows.isEmpty())
        for (int i = 0; i < result_->topLevelItemCount(); ++i)
            rows << result_->topLevelItem(i);
    std::sort(rows.begin(), rows.end(), [this](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return result_->indexOfTopLevelItem(a) < result_->indexOfTopLevelItem(b);
    });
    QString copied;
    // Each row ends with a line break, the last one too: a caption, a tab, the exact value.
    for (const QTreeWidgetItem* row : rows)
        copied += row->text(Caption) + QLatin1Char('\t') + row->data(Value, ExactRole).toString() +
                  QLatin1Char('\n');
    // With nothing to copy, the clipboard keeps what it had.
    if (!copied.isEmpty())
        QApplication::clipboard()->setText(copied);
}

// Sets the controls from the job and the lab alone, so it can be called after any change. While a
// fit runs only Cancel is offered, and once it is pressed neither Cancel nor Fit is until the job
// ends.
void FitPanel::enableControls() {
    const bool running = fitting();
    const bool fitAllowed = !running && lab_.data().series();
    const bool cancelAllowed = running && !cancelled_;
    // The focus goes from the button disabled to the one beside it, before the toolkit sends
    // it on to the next control, which may be out of sight and scroll the panels to it.
    if (fit_->hasFocus() && !fitAllowed && cancelAllowed) {
        // Enabled ahead of the general setting below, because a disabled button does not take the
        // focus.
        cancel_->setEnabled(true);
        cancel_->setFocus();
    }
    // The same the other way, when a fit ends while Cancel still has the focus.
    if (cancel_->hasFocus() && !cancelAllowed && fitAllowed) {
        fit_->setEnabled(true);
        fit_->setFocus();
    }
    fit_->setEnabled(fitAllowed);
    cancel_->setEnabled(cancelAllowed);
    // Needs a fit but no data: useClicked leaves the time unit, method and step alone when no
    // series is held.
    use_->setEnabled(!running && lab_.lastFit());
    plainSquares_->setEnabled(!running);
    fixedStart_->setEnabled(!running);
    // A range from 0 to 0 makes the bar show that work goes on without saying how far it has come,
    // as the number of iterations to come is not known; 0 to 1 ends that.
    progress_->setRange(0, running ? 0 : 1);
    progress_->setVisible(running);
}
