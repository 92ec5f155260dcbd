/*
 * Lets the user set up a grid of runs, start and cancel it, watch it fill a plot and a table, and
 * take one run over as the model. The lab and this view share the job, so showLabSweep() can pick
 * up a sweep that began before the view existed. Notices from the job start a short timer, whose
 * refresh() reads the finished runs and passes the end on to ended() once. Slots that can throw go
 * through platform::runHandler. The table borrows the job's plan and runs, so it must be emptied
 * before a job is released.
 */
#include "explorer/sweep/SweepView.h"

#include "analysis/KeptRun.h"
#include "explorer/sweep/SweepAxisFields.h"
#include "explorer/sweep/SweepPlotView.h"
#include "explorer/sweep/SweepRowsModel.h"
#include "export/DefaultExportName.h"
#include "export/SweepPlotPicture.h"
#include "export/SweepTable.h"
#include "lab/SweepJob.h"
#include "platform/ErrorReport.h"
#include "widgets/NumberCellDelegate.h"
#include "widgets/PanelButton.h"
#include "widgets/QuietControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <variant>

namespace {

// Progress follows the sweep at about the display's rate; the plot, drawn whole, less often.
constexpr int RefreshIntervalMs = 16;
constexpr int RedrawIntervalMs = 200;

// The longest of what the status line says of a sweep, with room for the most runs: its room
// is kept from the start, so that the plot and the table below never move for it.
QString longestStatus() {
    // Seven digits leave room to spare: two axes of at most 500 runs each make 250,000 runs, which
    // has six.
    constexpr qsizetype MostRuns = 1000000;
    return SweepView::tr("Run %1 of the sweep is the model now, and its run is kept as #%2.")
        .arg(MostRuns)
        .arg(MostRuns);
}

} // namespace

SweepView::SweepView(Lab& lab, QWidget* parent)
    : QWidget(parent), lab_(lab),
      saveTableDialog_(SweepView::tr("Save Sweep Table"), {SweepView::tr("CSV file (*.csv)")},
                       QStringLiteral("csv")) {
    // The order matters: connectControls() needs the controls, the plot and the table in place,
    // and showLabSweep() fills them all and may start the refresh timer.
    QGridLayout* controls = makeSweepControls();
    plot_ = new SweepPlotView(this);
    auto* parts = new QSplitter(Qt::Vertical, this);
    parts->addWidget(plot_);
    parts->addWidget(makeRunsPart());
    parts->setStretchFactor(0, 2);
    parts->setStretchFactor(1, 1);
    parts->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(parts, 1);
    connectControls();
    // Single shot, so the timer rests until the next notice instead of waking the window while
    // nothing happens.
    refreshClock_.setSingleShot(true);
    refreshClock_.setInterval(RefreshIntervalMs);
    // Set before the first plot is drawn, so that follow() redraws only once the model or start
    // values differ from these.
    presentShown_ = present();
    showLabSweep();
}

// The two parameters, the figure, Run Sweep, Cancel, the progress and the status line.
QGridLayout* SweepView::makeSweepControls() {
    const Model model = lab_.model().coefficients.model;
    axes_[0] = new SweepAxisFields(SweepView::tr("First parameter"),
                                   {SweepQuantity::Step, 0.5, 50, 20, true}, model, this);
    axes_[1] = new SweepAxisFields(SweepView::tr("Second parameter"),
                                   {SweepQuantity::Foxes, 100, 300, 10, false}, model, this);
    // Matches the box, which starts unchecked; from here on its toggled signal or showLabSweep()
    // keeps the two in step.
    axes_[1]->setEnabled(false);
    auto* firstLabel = new QLabel(SweepView::tr("&First parameter"), this);
    firstLabel->setBuddy(axes_[0]->quantityChoice());
    secondAxisBox_ = new QCheckBox(SweepView::tr("Sec&ond parameter"), this);
    secondAxisBox_->setAccessibleName(SweepView::tr("Sweep a second parameter"));
    secondAxisBox_->setToolTip(SweepView::tr("Vary a second quantity too: every pair of values "
                                             "is a run, shown as a colour map"));
    figure_ = new QComboBox(this);
    for (const SweepFigureName& entry : sweepFigureNames())
        figure_->addItem(
            QString::fromStdString(sweepFigureTitle(entry.figure, std::string(ProgramTimeUnit))),
            int(entry.figure));
    figure_->setCurrentIndex(figure_->findData(int(SweepFigure::Drift)));
    figure_->setAccessibleName(SweepView::tr("Figure shown"));
    figure_->setToolTip(SweepView::tr("The figure of each run that the plot shows"));
    auto* figureLabel = new QLabel(SweepView::tr("F&igure"), this);
    figureLabel->setBuddy(figure_);
    run_ = panelButton(this, SweepView::tr("Run Sw&eep"),
                       SweepView::tr("Make a full run for every value of the grid, from the "
                                     "present model and start values"));
    cancel_ = panelButton(this, SweepView::tr("Ca&ncel"),
                          SweepView::tr("Stop the sweep; the runs done so far stay"));
    cancel_->setEnabled(false);
    progress_ = new QProgressBar(this);
    progress_->setAccessibleName(SweepView::tr("Sweep progress"));
    progress_->setFormat(SweepView::tr("%v of %m runs"));
    // A range of 0 to 0 would make the bar show a busy animation, so the idle bar has 0 to 1 with
    // the value 0.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    status_ = new WrappedText(panelTextWidth(*this), this);
    // Room is taken for the longest message, as the status line wraps and a longer text would
    // otherwise make it taller.
    status_->keepRoomFor({longestStatus()});

    auto* controls = new QGridLayout;
    controls->addWidget(firstLabel, 0, 0);
    controls->addWidget(axes_[0], 0, 1, 1, 4);
    controls->addWidget(secondAxisBox_, 1, 0);
    controls->addWidget(axes_[1], 1, 1, 1, 4);
    controls->addWidget(figureLabel, 2, 0);
    controls->addWidget(figure_, 2, 1);
    controls->addWidget(run_, 2, 2);
    controls->addWidget(cancel_, 2, 3);
    controls->addWidget(progress_, 2, 4);
    controls->setColumnStretch(4, 1);
    controls->addWidget(status_, 3, 0, 1, 5);
    return controls;
}

// The table of runs with Use This Run and Save Table under it.
QWidget* SweepView::makeRunsPart() {
    auto* part = new QWidget(this);
    rows_ = new SweepRowsModel(this);
    table_ = new QTableView(part);
    table_->setModel(rows_);
    table_->setItemDelegate(new NumberCellDelegate(table_));
    table_->setAccessibleName(SweepView::tr("Sweep runs"));
    table_->setToolTip(SweepView::tr("Each run of the sweep; Enter or a double click makes the "
                                     "run the model and keeps it"));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    // Room for a few rows beside the header and the scroll bar.
    table_->setMinimumHeight(table_->verticalHeader()->defaultSectionSize() * 6);
    useRun_ = panelButton(part, SweepView::tr("Use T&his Run"),
                          SweepView::tr("Make the chosen run's values the model and start "
                                        "values, and keep its run"));
    // Enabled by the selection model when a row becomes current.
    useRun_->setEnabled(false);
    saveTable_ = panelButton(part, SweepView::tr("Sa&ve Table…"),
                             SweepView::tr("Save the sweep's runs as a CSV table, as the command "
                                           "line's --sweep-table writes it"));
    saveTable_->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(useRun_);
    buttons->addWidget(saveTable_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    return part;
}

void SweepView::connectControls() {
    // Turns a member function without arguments into a slot that runs inside platform::runHandler.
    // The outer lambda keeps its own copy of the handler, as it outlives this call. The inner ones
    // capture by reference, here and below, so runHandler has to call them before it returns.
    const auto handle = [this](auto handler) {
        return [this, handler] { platform::runHandler([this, &handler] { (this->*handler)(); }); };
    };
    connect(secondAxisBox_, &QCheckBox::toggled, this, [this](bool on) {
        platform::runHandler([&] {
            axes_[1]->setEnabled(on);
            showPlot();
        });
    });
    for (SweepAxisFields* axis : axes_)
        connect(axis, &SweepAxisFields::edited, this, handle(&SweepView::showPlot));
    // The signal activated comes only from the user's choice, not from setCurrentIndex(), so
    // showing a lab's sweep does not write its figure back to the lab.
    connect(figure_, &QComboBox::activated, this, [this] {
        platform::runHandler([this] {
            lab_.sweep().figure = chosenFigure();
            showPlot();
        });
    });
    connect(run_, &QPushButton::clicked, this, handle(&SweepView::runClicked));
    connect(cancel_, &QPushButton::clicked, this, handle(&SweepView::cancelClicked));
    connect(saveTable_, &QPushButton::clicked, this, handle(&SweepView::saveTableClicked));
    connect(plot_, &SweepPlotView::runChosen, this,
            [this](std::int64_t index) { platform::runHandler([&] { useRun(index); }); });
    connect(table_, &QTableView::activated, this, [this](const QModelIndex& index) {
        // A row's number is its run's grid index, so the table and the plot can share useRun().
        platform::runHandler([&] { useRun(index.row()); });
    });
    connect(useRun_, &QPushButton::clicked, this,
            [this] { platform::runHandler([this] { useRun(table_->currentIndex().row()); }); });
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { useRun_->setEnabled(current.isValid()); });
    connect(&refreshClock_, &QTimer::timeout, this, handle(&SweepView::refresh));
}

SweepView::~SweepView() {
    quietenControls(*this);
}

SweepPoint SweepView::present() const {
    return {lab_.model(), lab_.startValues()};
}

SweepFigure SweepView::chosenFigure() const {
    return SweepFigure(figure_->currentData().toInt());
}

// Reads the axes in order and returns the first refusal, so one field is reported at a time. The
// second axis is read only while its box is checked, so a bad value in it does not hinder a sweep
// of one parameter.
std::variant<SweepPlan, SweepAxisFields::Refusal> SweepView::planOfFields() const {
    SweepPlan plan;
    for (int i = 0; i < (secondAxisBox_->isChecked() ? 2 : 1); ++i) {
        auto axis = axes_[i]->axis();
        if (auto* refusal = std::get_if<SweepAxisFields::Refusal>(&axis))
            return *refusal;
        plan.axes.push_back(std::get<SweepAxis>(axis));
    }
    // Both axes would set the same quantity, leaving a run with two values for it. The refusal
    // points at the second choice, as the first may stand.
    if (plan.axes.size() == 2 && plan.axes[0].quantity == plan.axes[1].quantity)
        return SweepAxisFields::Refusal{axes_[1]->quantityChoice(),
                                        SweepView::tr("The second parameter must differ from "
                                                      "the first.")};
    plan.base = present();
    // The sweep's runs are as long as the window's, in steps of the base model's width.
    plan.steps = plannedSteps(lab_.runLength(), plan.base.model.step);
    return plan;
}

// The sweep's runs done so far or, before the first sweep, the grid the fields give without
// a run.
std::optional<SweepPlot> SweepView::plotNow() const {
    // Once there is a sweep, the fields no longer shape the plot: it keeps the grid of the job's
    // own plan, and only the figure chosen and the present point can change it.
    if (const SweepJob* job = shown_.get())
        return sweepPlotOf(job->plan(), job->done(), chosenFigure(), present());
    const auto plan = planOfFields();
    if (const auto* fromFields = std::get_if<SweepPlan>(&plan))
        return sweepPlotOf(*fromFields, {}, chosenFigure(), present());
    return std::nullopt;
}

void SweepView::showPlot() {
    // If the fields give no plan, the last plot stays on the screen while the user is still
    // correcting them.
    if (std::optional<SweepPlot> plot = plotNow())
        plot_->showPlot(std::move(*plot));
    // Restarted by every call, so a redraw the user caused also puts off the next one that
    // progress would cause.
    sinceDrawn_.start();
}

void SweepView::follow() {
    // Done on every call, ahead of the early return below, as the model may have changed while the
    // fields still offer another one's quantities.
    for (SweepAxisFields* axis : axes_)
        axis->offerFor(lab_.model().coefficients.model);
    // Compares the jobs themselves: the same job with more runs is left to refresh().
    if (lab_.sweep().job != shown_)
        showLabSweep();
    const SweepPoint now = present();
    if (now == presentShown_)
        return;
    presentShown_ = now;
    showPlot();
}

void SweepView::refuse(const SweepAxisFields::Refusal& refusal) {
    status_->setWrappedText(refusal.message);
    refusal.field->setAccessibleDescription(refusal.message);
    refusal.field->setFocus();
    refused_ = refusal.field;
}

void SweepView::runClicked() {
    // The button is disabled during a sweep, but this method is public, so it checks for itself.
    if (shown_ && !shown_->ended())
        return;
    auto plan = planOfFields();
    if (const auto* refusal = std::get_if<SweepAxisFields::Refusal>(&plan))
        return refuse(*refusal);
    if (refused_)
        refused_->setAccessibleDescription({});
    // The sweep before goes, and its threads with it, before the next one starts.
    rows_->showSweep(nullptr);
    shown_.reset();
    lab_.sweep().job.reset();
    lab_.sweep() = {std::make_shared<SweepJob>(std::move(std::get<SweepPlan>(plan))),
                    chosenFigure()};
    // Asked before showLabSweep() disables the button, which would take the focus from it. The
    // focus then moves to Cancel, so a keyboard user can stop the sweep at once.
    const bool hadFocus = run_->hasFocus();
    showLabSweep();
    if (hadFocus)
        cancel_->setFocus();
    // Started last, when the progress signal is connected and the bar, table and plot are set up
    // for the new plan.
    shown_->start(sweepThreads());
}

// Shows the lab's sweep: its plan in the fields, its figure, and its runs so far, and hears
// of its progress from now on. Without a sweep, the grid the fields give.
void SweepView::showLabSweep() {
    if (shown_)
        disconnect(shown_.get(), nullptr, this, nullptr);
    shown_ = lab_.sweep().job;
    figure_->setCurrentIndex(figure_->findData(int(lab_.sweep().figure)));
    rows_->showSweep(shown_ ? &shown_->plan() : nullptr);
    if (!shown_) {
        // With no job, the bar and the status line go back to their idle state, and the plot shows
        // the grid of the fields.
        progress_->setRange(0, 1);
        progress_->setValue(0);
        status_->setWrappedText({});
        showButtons(false);
        showPlot();
        return;
    }
    // The fields show the plan without telling of it: they are not edited.
    const SweepPlan& plan = shown_->plan();
    const QSignalBlocker quietBox(secondAxisBox_);
    secondAxisBox_->setChecked(plan.axes.size() > 1);
    // Done by hand, since the blocker above keeps the box's toggled signal from doing it.
    axes_[1]->setEnabled(plan.axes.size() > 1);
    for (std::size_t i = 0; i < plan.axes.size() && i < 2; ++i) {
        const QSignalBlocker quietAxis(axes_[i]);
        // The quantities offered must be those of the plan's model before the axis is shown, or
        // its quantity might not be in the list.
        axes_[i]->offerFor(plan.base.model.coefficients.model);
        axes_[i]->showAxis(plan.axes[i]);
    }
    connect(shown_.get(), &SweepJob::progressed, this, [this] {
        // Notices that come while the timer runs are covered by the refresh already due: those at
        // 0, 5 and 12 ms lead to one refresh at about 16 ms.
        if (!refreshClock_.isActive())
            refreshClock_.start();
    });
    // Even a sweep that has ended is first shown as computing; the refresh started below finds its
    // end and sets the buttons and the status.
    endShown_ = false;
    showButtons(true);
    progress_->setRange(0, int(shown_->runCount()));
    progress_->setValue(0);
    status_->setWrappedText(SweepView::tr("Computing %1 runs…").arg(shown_->runCount()));
    showPlot();
    // Notices that came while nobody heard them wait for this.
    shown_->heard();
    // A job that ended earlier may send no further notice, so this first refresh is asked for
    // here.
    refreshClock_.start();
}

// Run Sweep and Cancel as a sweep under way wants them, or one that has ended.
void SweepView::showButtons(bool computing) {
    run_->setEnabled(!computing);
    cancel_->setEnabled(computing);
    saveTable_->setEnabled(false);
    useRun_->setEnabled(false);
}

void SweepView::cancelClicked() {
    if (!shown_ || shown_->ended())
        return;
    // This only asks for the stop. The buttons change when refresh() sees that the job has ended,
    // and the runs finished by then stay.
    shown_->cancel();
    status_->setWrappedText(SweepView::tr("Cancelling…"));
}

void SweepView::refresh() {
    if (!shown_)
        return;
    shown_->heard();
    // The end is read before the runs. The other way round, a sweep ending between the two reads
    // would be taken as over while its last runs were left out.
    const bool over = shown_->ended();
    const std::span<const RunNumbers> done = shown_->done();
    progress_->setValue(int(done.size()));
    rows_->showRuns(done);
    // With a refresh each 16 ms, the plot is redrawn at about every 13th, as 12 × 16 = 192 ms is
    // still short of 200. The end is drawn without waiting, so the last runs show.
    if (over || sinceDrawn_.elapsed() >= RedrawIntervalMs)
        showPlot();
    if (over && !endShown_)
        ended();
}

// The error that stopped a sweep is reported once, when its end is first shown; shown again,
// the sweep says only that it stopped.
void SweepView::ended() {
    // Set first, because the rethrow below leaves this method early and a later refresh must not
    // report the end again.
    endShown_ = true;
    const bool hadFocus = cancel_->hasFocus();
    cancel_->setEnabled(false);
    // Run Sweep must be enabled before it is given the focus, as a disabled widget cannot take it.
    run_->setEnabled(true);
    if (hadFocus)
        run_->setFocus();
    const auto done = qsizetype(shown_->done().size());
    saveTable_->setEnabled(done > 0);
    if (const std::exception_ptr error = shown_->error()) {
        // The status is written before the rethrow, so the line is right even when the error goes
        // on to runHandler, which wraps refresh().
        status_->setWrappedText(SweepView::tr("Stopped by an error after %1 of %2 runs.")
                                    .arg(done)
                                    .arg(shown_->runCount()));
        if (const std::exception_ptr untold = shown_->untoldError())
            std::rethrow_exception(untold);
        return;
    }
    status_->setWrappedText(
        shown_->cancelled()
            ? SweepView::tr("Cancelled after %1 of %2 runs.").arg(done).arg(shown_->runCount())
            : SweepView::tr("%1 runs done.").arg(done));
}

void SweepView::saveTableClicked() {
    // The table is saved only from an ended sweep, so its runs cannot grow in number while the
    // dialog is open.
    if (!shown_ || !shown_->ended())
        return;
    saveTableDialog_.InitialDir.clear();
    saveTableDialog_.FileName = DefaultExportName();
    if (!saveTableDialog_.Execute(this))
        return;
    saveSweepTable(saveTableDialog_.FileName, shown_->plan(), shown_->done());
}

void SweepView::useRun(std::int64_t index) {
    // The bound is the number of finished runs, not the size of the grid, since the plot also has
    // places for runs still to come. With 12 of 20 runs done, indexes 0 to 11 are taken.
    if (!shown_ || index < 0 || index >= std::int64_t(shown_->done().size()))
        return;
    const SweepPoint point = shown_->plan().pointAt(index);
    // Only what differs is set, so a sweep of a start value leaves a model that is already the
    // same untouched. The plot's mark for the present point is not redrawn here; follow() does
    // that.
    if (lab_.model() != point.model)
        lab_.setModel(point.model);
    if (lab_.startValues() != point.start)
        lab_.setStartValues(point.start);
    lab_.archive().keep(keptRunNow(point.model, point.start));
    // After a click in the plot, this brings the table to the same run and makes its row current.
    table_->selectRow(int(index));
    table_->scrollTo(rows_->index(int(index), 0));
    status_->setWrappedText(
        SweepView::tr("Run %1 of the sweep is the model now, and its run is kept as #%2.")
            .arg(index + 1)
            .arg(lab_.archive().runs().back().number));
}
