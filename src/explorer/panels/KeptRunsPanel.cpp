/*
 * Lists the runs of a RunArchive with their figures and turns ticks, names and button clicks into
 * calls on the archive. The handlers change the archive, not the rows; follow() then compares the
 * archive's change count with the one last shown and has fill() write the rows again. A row is
 * tied to its run by the run's number, stored in the Label column under Qt::UserRole, so a row's
 * position is not relied on after the archive changes. filling_ marks the time when the panel
 * itself writes rows, so that its own writing is not taken for the user's ticks.
 */
#include "explorer/panels/KeptRunsPanel.h"

#include "analysis/RangeExitPhrase.h"
#include "export/DefaultExportName.h"
#include "export/FigureText.h"
#include "export/RunsTable.h"
#include "export/SpokenPhrase.h"
#include "graph/RunPalette.h"
#include "platform/ErrorReport.h"
#include "widgets/PanelButton.h"

#include <QAction>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Columns is the count of those before it, 5: it sizes the list and ends the loop in fill(). A new
// column goes before it, with its header label at the same place in the constructor.
enum Column { Label, Drift, MeasuredPeriod, TruePeriod, HalfStep, Columns };

// The run's look as the pictures draw it: a bar in its colour, broken into dots for a run
// whose colour another run's solid lines have.
QIcon swatch(RunLook look) {
    QPixmap pixmap(14, 14);
    // A new pixmap's pixels are undefined until filled.
    pixmap.fill(Qt::transparent);
    // Both looks span pixels 1 to 12: the dots start at x = 1, 6 and 11, each 2 wide with gaps of
    // 3, and the solid bar is 12 wide from 1.
    QPainter painter(&pixmap);
    if (look.dotted)
        for (int x = 1; x < 13; x += 5)
            painter.fillRect(QRect(x, 5, 2, 4), platform::toQColor(look.color));
    else
        painter.fillRect(QRect(1, 5, 12, 4), platform::toQColor(look.color));
    return QIcon(pixmap);
}

// An empty text becomes a lone dash, without the unit, so a figure that could not be had differs
// from a zero.
QString figure(const std::string& text, const char* unit = "") {
    return text.empty() ? QStringLiteral("\u2014") : QString::fromStdString(text + unit);
}

} // namespace

// The archive is held by reference and must outlive the panel. follow() comes last because it
// writes to the list and enables the buttons, which must exist by then.
KeptRunsPanel::KeptRunsPanel(RunArchive& archive, std::function<void()> runNow, QWidget* parent)
    : QGroupBox(KeptRunsPanel::tr("Kept runs"), parent), archive_(archive),
      saveDialog_(KeptRunsPanel::tr("Save Runs"), {KeptRunsPanel::tr("CSV file (*.csv)")},
                  QStringLiteral("csv")) {
    list_ = new QTreeWidget(this);
    list_->setColumnCount(Columns);
    list_->setHeaderLabels({KeptRunsPanel::tr("Run"), KeptRunsPanel::tr("Drift"),
                            KeptRunsPanel::tr("Measured period"), KeptRunsPanel::tr("True period"),
                            KeptRunsPanel::tr("Half-step change")});
    list_->setRootIsDecorated(false);
    list_->setAccessibleName(KeptRunsPanel::tr("Kept runs"));
    list_->setToolTip(KeptRunsPanel::tr(
        "Every run that ends, or is left after a step, is kept here, up to 12. A tick shows "
        "it in the pictures. Drift: how much the orbit grew. Half-step change: how far the "
        "run's end moves when the step is halved; small means the step is small enough. A "
        "double click, F2 or the list's menu gives the chosen run a name of your own."));
    // The labels whole, in every language: their column as wide as the longest, the list
    // scrolling sideways where the panel is narrower.
    list_->header()->setSectionResizeMode(Label, QHeaderView::Interactive);
    list_->header()->setStretchLastSection(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Three runs in view above the sideways scroll bar.
    const int row = std::max(list_->fontMetrics().height(),
                             list_->style()->pixelMetric(QStyle::PM_IndicatorHeight)) +
                    2;
    // A row is the taller of the text and the tick box, plus 2 pixels: with 16 and 13 it is 18, so
    // three rows take 54. The frame counts twice, for top and bottom.
    list_->setMinimumHeight(list_->header()->sizeHint().height() + 3 * row +
                            list_->horizontalScrollBar()->sizeHint().height() +
                            2 * list_->frameWidth());
    runNow_ = panelButton(this, KeptRunsPanel::tr("&Run Now"),
                          KeptRunsPanel::tr("A full run from the main window's start values with "
                                            "this model, at once, kept here"));
    // Named from the list itself, which keeps the panel as narrow as its four buttons.
    name_ = new QAction(KeptRunsPanel::tr("&Name…"), list_);
    name_->setShortcut(Qt::Key_F2);
    // F2 acts only while the list itself has the focus. Adding the action to the list serves both
    // the shortcut and the menu, which ActionsContextMenu builds from the list's actions.
    name_->setShortcutContext(Qt::WidgetShortcut);
    list_->addAction(name_);
    list_->setContextMenuPolicy(Qt::ActionsContextMenu);
    remove_ =
        panelButton(this, KeptRunsPanel::tr("Re&move"), KeptRunsPanel::tr("Remove the chosen run"));
    clear_ =
        panelButton(this, KeptRunsPanel::tr("C&lear"), KeptRunsPanel::tr("Remove every kept run"));
    save_ = panelButton(this, KeptRunsPanel::tr("Save R&uns…"),
                        KeptRunsPanel::tr("Save every kept run as one CSV table"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(list_, 0, 0, 1, 4);
    grid->addWidget(runNow_, 1, 0);
    grid->addWidget(remove_, 1, 1);
    grid->addWidget(clear_, 1, 2);
    grid->addWidget(save_, 1, 3);

    connect(runNow_, &QPushButton::clicked, this,
            [runNow = std::move(runNow)] { platform::runHandler([&] { runNow(); }); });
    connect(name_, &QAction::triggered, this,
            [this] { platform::runHandler([this] { nameClicked(); }); });
    connect(list_, &QTreeWidget::itemDoubleClicked, this,
            [this] { platform::runHandler([this] { nameClicked(); }); });
    // With no row current, selectedNumber() gives the last row's run, so that is the one removed.
    connect(remove_, &QPushButton::clicked, this,
            [this] { platform::runHandler([this] { archive_.remove(selectedNumber()); }); });
    connect(clear_, &QPushButton::clicked, this,
            [this] { platform::runHandler([this] { archive_.clear(); }); });
    connect(save_, &QPushButton::clicked, this,
            [this] { platform::runHandler([this] { saveClicked(); }); });
    connect(list_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        // itemChanged comes for the panel's own writes too. Without filling_, a new row, which
        // gets its number before its tick, would arrive here as unticked and hide its run in the
        // archive.
        if (filling_ || column != Label)
            return;
        platform::runHandler([&] {
            archive_.setShown(item->data(Label, Qt::UserRole).toInt(),
                              item->checkState(Label) == Qt::Checked);
        });
    });
    // shownChanges_ starts at the largest 64-bit value, so this first call fills the list for any
    // other change count, even that of an empty archive.
    follow();
}

void KeptRunsPanel::follow() {
    if (archive_.changes() == shownChanges_)
        return;
    // Noted before filling, so a call that comes back here meanwhile returns at once unless the
    // archive has changed again.
    shownChanges_ = archive_.changes();
    fill();
}

// The items stay while the runs listed are the same: a tick's change reaches the archive
// while the toolkit is still setting the item ticked, and the Explorer follows at once, so
// the item must outlive its own change. Only runs kept, removed or cleared make the list anew.
void KeptRunsPanel::fill() {
    filling_ = true;
    if (listsTheArchivesRuns()) {
        for (int row = 0; row < list_->topLevelItemCount(); ++row)
            showRun(list_->topLevelItem(row), archive_.runs()[std::size_t(row)]);
    } else {
        // Read before clear(), which deletes the items. The number finds the run again at whatever
        // row it now has; if the run is gone, no row is made current here.
        const int selected = selectedNumber();
        list_->clear();
        for (const KeptRun& run : archive_.runs()) {
            auto* item = new QTreeWidgetItem(list_);
            showRun(item, run);
            if (run.number == selected)
                list_->setCurrentItem(item);
        }
    }
    // Done after the rows are written, and for rows kept as well, since a new name can change the
    // longest label.
    for (int column = Label; column < Columns; ++column)
        list_->resizeColumnToContents(column);
    // These four need a run to act on. Run Now stays enabled, as it can put the first one there.
    name_->setEnabled(!archive_.runs().empty());
    remove_->setEnabled(!archive_.runs().empty());
    clear_->setEnabled(!archive_.runs().empty());
    save_->setEnabled(!archive_.runs().empty());
    filling_ = false;
}

// The lengths are compared first, which keeps the index below in range. Equal lengths are not
// enough: rows 1, 2, 3 against runs 2, 3, 4 differ at the first row. A new name or tick leaves the
// answer true.
bool KeptRunsPanel::listsTheArchivesRuns() const {
    const std::deque<KeptRun>& runs = archive_.runs();
    if (std::size_t(list_->topLevelItemCount()) != runs.size())
        return false;
    for (int row = 0; row < list_->topLevelItemCount(); ++row)
        if (list_->topLevelItem(row)->data(Label, Qt::UserRole).toInt() !=
            runs[std::size_t(row)].number)
            return false;
    return true;
}

// Writes every cell anew, for a fresh item and a kept one alike. Each write can raise itemChanged,
// so filling_ must be set by the caller.
void KeptRunsPanel::showRun(QTreeWidgetItem* item, const KeptRun& run) {
    item->setData(Label, Qt::UserRole, run.number);
    item->setText(Label, QString::fromStdString(keptRunLabel(run)));
    const QString leftRange = leftRangeText(run);
    item->setToolTip(Label, QString::fromStdString(keptRunLabel(run, LabelDigits::Exact)) +
                                (leftRange.isEmpty() ? QString() : QLatin1Char('\n') + leftRange));
    item->setIcon(Label, swatch(keptRunLook(run.look)));
    item->setCheckState(Label, run.shown ? Qt::Checked : Qt::Unchecked);
    const KeptRunFigures& figures = run.figures();
    item->setText(Drift, figure(driftText(figures.run.drift)));
    item->setText(MeasuredPeriod, figure(periodText(figures.run.measuredPeriod)));
    item->setText(TruePeriod, figure(periodText(figures.truePeriod)));
    item->setText(HalfStep, figure(changeText(figures.halfStepChange)));
}

QString KeptRunsPanel::leftRangeText(const KeptRun& run) {
    if (!run.leftRangeAt)
        return {};
    // The time is the step count times the step's length: step 250 at 0.01 gives 2.5. The last two
    // places are filled in one call, so a percent sign in the time's text cannot be taken for the
    // reason's place.
    const int left = *run.leftRangeAt;
    return KeptRunsPanel::tr("Left the range at step %1, time %2: %3.")
        .arg(left)
        .arg(QString::fromStdString(timeText((long double)left * run.parameters.step)),
             spoken(rangeExitPhrase(run.rangeExit.value_or(RangeExit::BeyondLargest))));
}

void KeptRunsPanel::nameClicked() {
    const KeptRun* run = selectedRun();
    if (!run)
        return;
    // Copied because the dialog runs an event loop in which the archive may change, leaving the
    // pointer stale; after it only the number is used.
    const int number = run->number;
    QInputDialog dialog(this);
    dialog.setWindowTitle(KeptRunsPanel::tr("Name a Run"));
    dialog.setLabelText(KeptRunsPanel::tr("A name for run #%1, or none:").arg(number));
    dialog.setTextValue(QString::fromStdString(run->name));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // One line, without blanks at its ends.
    archive_.setName(number, dialog.textValue().simplified().toStdString());
}

// The pointer leads into the archive's own runs, so it is good only until they change. Null when
// no run has the number.
const KeptRun* KeptRunsPanel::selectedRun() const {
    const int number = selectedNumber();
    for (const KeptRun& run : archive_.runs())
        if (run.number == number)
            return &run;
    return nullptr;
}

// The current row's run, else the last row's, else 0 for an empty list.
int KeptRunsPanel::selectedNumber() const {
    const QTreeWidgetItem* item = list_->currentItem();
    if (!item && list_->topLevelItemCount() > 0)
        item = list_->topLevelItem(list_->topLevelItemCount() - 1);
    return item ? item->data(Label, Qt::UserRole).toInt() : 0;
}

void KeptRunsPanel::saveClicked() {
    // The dialog object lives as long as the panel, so folder and name are set anew for each save.
    saveDialog_.InitialDir.clear();
    saveDialog_.FileName = DefaultExportName();
    if (!saveDialog_.Execute(this))
        return;
    // All kept runs are handed over, ticked or not.
    SaveRunsTable(saveDialog_.FileName, archive_.runs());
}
