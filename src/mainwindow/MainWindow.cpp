// The window's behaviour: its start-up, the handlers of its controls, and what the model
// shows on it. The controls themselves are made in MainWindowControls.cpp.
#include "mainwindow/MainWindow.h"

#include "analysis/RangeExitPhrase.h"
#include "app/ApplicationSetup.h"
#include "app/HelpWindow.h"
#include "explorer/ExplorerWindow.h"
#include "explorer/PresentationWindow.h"
#include "export/DefaultExportName.h"
#include "export/FileExtension.h"
#include "export/NumbersTable.h"
#include "export/SpokenPhrase.h"
#include "graph/GraphDrawing.h"
#include "lab/SessionHost.h"
#include "mainwindow/GraphImage.h"
#include "mainwindow/GraphMenu.h"
#include "mainwindow/PresentedRun.h"
#include "mainwindow/UnsavedLab.h"
#include "platform/ErrorReport.h"
#include "platform/Numbers.h"
#include "platform/UrlOpener.h"
#include "simulation/StartFieldValue.h"
#include "widgets/IntegerField.h"
#include "widgets/LinkText.h"
#include "widgets/PictureClipboard.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// About the display's refresh rate.
constexpr int FrameIntervalMs = 16;

// The link under a position of a text control, selected; an empty cursor when there is
// none.
QTextCursor linkAt(const QTextEdit* text, const QPoint& position) {
    const QTextCursor under = text->cursorForPosition(position);
    if (text->anchorAt(position).isEmpty())
        return {};
    for (auto fragment = under.block().begin(); !fragment.atEnd(); ++fragment) {
        const QTextFragment piece = fragment.fragment();
        if (piece.charFormat().isAnchor() && piece.contains(under.position())) {
            QTextCursor link(text->document());
            link.setPosition(piece.position());
            link.setPosition(piece.position() + piece.length(), QTextCursor::KeepAnchor);
            return link;
        }
    }
    return {};
}

// The context-menu key, and Shift+F10 where the keyboard has none, open the graph's menu in
// the middle of the graph wherever the focus is but in the credits line, whose text is left
// to itself.
bool isMenuKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Menu ||
           (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
}

} // namespace

void MainWindow::bindEvents() {
    // Every handler, in this window or another, runs through platform::runHandler; when the
    // last one under way returns, the idle passes go on as the run wants them.
    afterHandlers_.emplace([this] { syncRunState(); });
    connect(&idleTimer_, &QTimer::timeout, this, [this] {
        // A handler's dialog, question or error report turns its own event loop, in which
        // the model must not step: the idle passes wait until the handler has returned.
        if (platform::Handlers::instance().running()) {
            idleTimer_.stop();
            return;
        }
        platform::runHandler([this] { onIdle(); });
    });
    bindHandler(startButton_, &QPushButton::clicked, &MainWindow::onStartClicked);
    bindHandler(pauseButton_, &QPushButton::clicked, &MainWindow::onPauseClicked);
    bindHandler(returnButton_, &QPushButton::clicked, &MainWindow::onReturnClicked);
    bindHandler(restoreDefaultsButton_, &QPushButton::clicked,
                &MainWindow::onRestoreDefaultsClicked);
    bindHandler(saveNumbersButton_, &QToolButton::clicked, &MainWindow::onSaveNumbersClicked);
    bindHandler(saveGraphButton_, &QToolButton::clicked, &MainWindow::onSaveGraphClicked);
    bindHandler(graphMenu_->copyGraphAction(), &QAction::triggered, &MainWindow::onCopyGraph);
    bindHandler(graphMenu_->copyNumbersAction(), &QAction::triggered, &MainWindow::onCopyNumbers);
    bindHandler(graphMenu_->explorerAction(), &QAction::triggered, &MainWindow::onExplorer);
    bindHandler(graphMenu_->fullScreenAction(), &QAction::triggered, &MainWindow::onFullScreen);
    bindHandler(graphMenu_->saveNumbersAction(), &QAction::triggered,
                &MainWindow::onSaveNumbersClicked);
    bindHandler(graphMenu_->saveGraphAction(), &QAction::triggered,
                &MainWindow::onSaveGraphClicked);
    // The save and full-screen entries' shortcuts work wherever the focus is in the window;
    // they add no tab stop and move no focus.
    addAction(graphMenu_->saveNumbersAction());
    addAction(graphMenu_->saveGraphAction());
    addAction(graphMenu_->fullScreenAction());
    addHelpKey(this);
    graph_->setWaitingDrawing(
        [this](platform::RasterCanvas& canvas) { plotWaitingSegments(canvas); });
    connect(graph_, &GraphImage::menuRequested, graphMenu_,
            [this](const QPoint& position) { graphMenu_->popup(position); });
    installEventFilter(this);
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    bindHandler(foxesField_, &IntegerField::exited, &MainWindow::onFoxesFieldExited);
    bindHandler(rabbitsField_, &IntegerField::exited, &MainWindow::onRabbitsFieldExited);
    connect(foxesField_, &IntegerField::keyTyped, this,
            [this](char16_t key) { platform::runHandler([&] { onFoxesFieldKey(key); }); });
    connect(rabbitsField_, &IntegerField::keyTyped, this,
            [this](char16_t key) { platform::runHandler([&] { onRabbitsFieldKey(key); }); });
    creditsLine_->viewport()->installEventFilter(this);
}

template <typename Sender, typename Signal>
void MainWindow::bindHandler(Sender* sender, Signal signal, void (MainWindow::*handler)()) {
    connect(sender, signal, this,
            [this, handler] { platform::runHandler([&] { (this->*handler)(); }); });
}

void MainWindow::syncRunState() {
    const bool wantsIdle = runControl_.running() || !startFocused_;
    // A paced run makes the steps that are due once a frame of the display, and rests
    // between.
    const int interval = runSeconds_ > 0 && runControl_.running() ? FrameIntervalMs : 0;
    if (idleTimer_.interval() != interval)
        idleTimer_.setInterval(interval);
    if (wantsIdle && !platform::Handlers::instance().running()) {
        if (!idleTimer_.isActive())
            idleTimer_.start();
    } else {
        idleTimer_.stop();
    }
    showModelInTitle();
    if (runControl_.running()) {
        graph_->holdRepaints();
    } else {
        readouts_->show();
        graph_->releaseRepaints();
    }
}

// The title says whether the model differs from the program's; it is set only when that
// changes, since the run state is synced after every step.
void MainWindow::showModelInTitle() {
    const bool changed = !runControl_.defaultModel();
    if (titleSaysModelChanged_ == changed)
        return;
    titleSaysModelChanged_ = changed;
    setWindowTitle(changed ? tr("Veltrane (model changed)") : QStringLiteral("Veltrane"));
}

// The window's start: the credits' link, the hint timing, the start values in their fields,
// and the run at time 0.
void MainWindow::startUp() {
    enableLinkDetection();
    idleTimer_.setInterval(0);
    setHintPause(0);
    population_.addObserver(*this);
    population_.addObserver(archive_);
    runControl_.startUp();
    showStartValues();
    syncRunState();
    savedWork_ = labWorkOf(*this);
}

// Text in the form of a URL, the mail link included, is shown and reported as a link: in the
// desktop's link colour, underlined. The text is one paragraph of rich text, 12 pixels of
// margin above and below, its spaces kept. The formats are set on the text in place, as
// the rich-text importer would set them, without loading the importer for one line.
void MainWindow::enableLinkDetection() {
    QTextDocument* document = creditsLine_->document();
    const bool undoRedoEnabled = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    QTextBlockFormat paragraph;
    paragraph.setTopMargin(12);
    paragraph.setBottomMargin(12);
    paragraph.setNonBreakableLines(true);
    cursor.setBlockFormat(paragraph);
    const QString text = creditsLine_->toPlainText();
    for (const TextLink& link : linksIn(text)) {
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorHref(text.sliced(link.start, link.length));
        format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        format.setForeground(QGuiApplication::palette().link());
        cursor.setPosition(int(link.start));
        cursor.setPosition(int(link.start + link.length), QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
    document->setUndoRedoEnabled(undoRedoEnabled);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (isMenuKey(event) && focusWidget() != creditsLine_) {
        graphMenu_->popup(graph_->mapToGlobal(graph_->rect().center()));
        return true;
    }
    if (watched == creditsLine_->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            openLinkAt(mouse->position().toPoint());
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    platform::runHandler([&] { mayClose = mayCloseLab(*this, this); });
    if (!mayClose)
        return event->ignore();
    QWidget::closeEvent(event);
}

// A left press over the credits line's link selects the link, and the selected text, the
// whole link from its scheme on, goes to the desktop.
void MainWindow::openLinkAt(const QPoint& position) {
    const QTextCursor link = linkAt(creditsLine_, position);
    if (link.isNull())
        return;
    creditsLine_->setTextCursor(link);
    platform::openUrl(creditsLine_->textCursor().selectedText());
}

void MainWindow::showStartValues() {
    const PhasePoint start = runControl_.startValues();
    showStartValue(foxesField_, start.foxes, MaxStartFoxes,
                   tr("The run starts from %1 foxes, which this field cannot show: it shows the "
                      "nearest whole number from 0 to %2. A number typed here replaces the "
                      "start value."));
    showStartValue(rabbitsField_, start.rabbits, MaxStartRabbits,
                   tr("The run starts from %1 rabbits, which this field cannot show: it shows "
                      "the nearest whole number from 0 to %2. A number typed here replaces the "
                      "start value."));
}

// A start value the field holds is shown as it is; any other, set by a session, a fit or a
// sweep, as the nearest the field holds, with a note of the value itself.
void MainWindow::showStartValue(IntegerField* field, double start, int upperBound,
                                const QString& note) {
    const StartFieldValue value = startFieldValue(start, upperBound);
    if (value.exact)
        field->setValue(value.shown);
    else
        field->setStandIn(
            value.shown,
            note.arg(QString::fromStdString(platform::shortestText(start))).arg(upperBound));
}

// After Start, Pause or Return. Running: Pause enabled and focused, then Start disabled.
// Standing still: the other way round. The focus moves before its button is disabled, so it
// never falls elsewhere. A run that ends by itself leaves the buttons as they are.
void MainWindow::showRunButtons() {
    if (runControl_.state() == RunState::Running) {
        pauseButton_->setEnabled(true);
        pauseButton_->setFocus();
        startButton_->setEnabled(false);
    } else {
        startButton_->setEnabled(true);
        startButton_->setFocus();
        pauseButton_->setEnabled(false);
    }
}

void MainWindow::onIdle() {
    if (runSeconds_ > 0)
        runControl_.advance(pacedStepsDue());
    else
        runControl_.idlePass();
    if (!startFocused_) {
        startFocused_ = true;
        startButton_->setFocus();
    }
}

void MainWindow::onStartClicked() {
    runControl_.start();
    startPacing();
    showRunButtons();
}

void MainWindow::onPauseClicked() {
    runControl_.pause();
    showRunButtons();
}

void MainWindow::onReturnClicked() {
    runControl_.returnToStart();
    showRunButtons();
}

void MainWindow::onRestoreDefaultsClicked() {
    runControl_.restoreDefaults();
    showStartValues();
}

// A field left without typing stands for the start value as it is, which may be one the field
// cannot show: the value is kept, and the run begins anew from it unless it goes on, as after
// a value typed.
void MainWindow::onFoxesFieldExited() {
    if (!foxesField_->typedIn())
        return runControl_.setStartValues(runControl_.startValues());
    foxesField_->setValue(runControl_.applyStartFoxes(foxesField_->value()));
}

void MainWindow::onRabbitsFieldExited() {
    if (!rabbitsField_->typedIn())
        return runControl_.setStartValues(runControl_.startValues());
    rabbitsField_->setValue(runControl_.applyStartRabbits(rabbitsField_->value()));
}

void MainWindow::onFoxesFieldKey(char16_t key) {
    if (key == u'\r')
        onFoxesFieldExited();
}

void MainWindow::onRabbitsFieldKey(char16_t key) {
    if (key == u'\r')
        onRabbitsFieldExited();
}

void MainWindow::onSaveNumbersClicked() {
    saveNumbersDialog_.InitialDir.clear();
    saveNumbersDialog_.FileName = DefaultExportName();
    if (!saveNumbersDialog_.Execute(this))
        return;
    SaveNumbersTable(saveNumbersDialog_.FileName, population_.log(), population_.stepCount(),
                     tableFormatFor(saveNumbersDialog_.FileName));
}

void MainWindow::onSaveGraphClicked() {
    saveGraphDialog_.InitialDir.clear();
    saveGraphDialog_.FileName = DefaultExportName();
    if (!saveGraphDialog_.Execute(this))
        return;
    lastGraphExtension_ = fileExtension(saveGraphDialog_.FileName);
    saveGraphDialog_.DefaultExt = lastGraphExtension_;
    SaveGraph(saveGraphDialog_.FileName, lastGraphExtension_, windowGraph());
}

void MainWindow::onCopyGraph() {
    copyPicture(windowGraph());
}

void MainWindow::onCopyNumbers() {
    QGuiApplication::clipboard()->setText(
        numbersTableText(population_.log(), population_.stepCount()));
}

void MainWindow::onExplorer() {
    showExplorer(*this, this);
}

void MainWindow::onFullScreen() {
    showPresentation(*this, std::make_unique<PresentedRun>(population_), this);
}

void MainWindow::setModel(const ModelParameters& model) {
    runControl_.setModel(model);
    showRunButtonsAfterReset();
}

void MainWindow::setStartValues(PhasePoint start) {
    runControl_.setStartValues(start);
    showStartValues();
    showRunButtonsAfterReset();
}

void MainWindow::setRunLength(const RunLength& length) {
    if (runControl_.setRunLength(length))
        showRunButtons();
}

void MainWindow::returnToStart() {
    onReturnClicked();
}

void MainWindow::stepOnce() {
    runControl_.step();
    showRunButtons();
}

// The Explorer's resets (a changed coefficient, Use These, a run of a sweep, a session) leave
// the buttons as Return does: a finished run's Start, disabled while Pause was enabled, is
// then free again. A run that goes on keeps its buttons, and the new values wait.
void MainWindow::showRunButtonsAfterReset() {
    if (!runControl_.running())
        showRunButtons();
}

void MainWindow::runNow() {
    archive_.keep(keptRunNow(runControl_.model(), runControl_.startValues(),
                             plannedSteps(runControl_.runLength(), runControl_.model().step)));
}

void MainWindow::startOrPause() {
    if (pauseButton_->isEnabled())
        onPauseClicked();
    else
        onStartClicked();
}

void MainWindow::setRunSeconds(int seconds) {
    runSeconds_ = seconds;
    startPacing();
}

void MainWindow::startPacing() {
    paceClock_.start();
    paceFromStep_ = population_.stepCount();
}

int MainWindow::pacedStepsDue() const {
    const long double share = (long double)paceClock_.elapsed() / (runSeconds_ * 1000.0L);
    const int planned = population_.plannedSteps();
    const long double due = paceFromStep_ + share * planned - population_.stepCount();
    return int(std::clamp<long double>(std::floor(due), 0, planned));
}

GraphPicture MainWindow::windowGraph() const {
    return populationGraph(population_.log(), population_.stepCount(), graph_->size(),
                           graph_->picture());
}

void MainWindow::runStarted(const Population& population) {
    showReadouts(population.first());
    graph_->drawEmptyGraph();
    segmentsPlottedThrough_ = 0;
    resultsPanel_->setToolTip(QString());
}

// The read-outs keep the last state in range; their hint says where the run left it, and
// why, without changing what the window shows.
void MainWindow::runEnded(const Population& population) {
    const auto left = population.leftRangeAt();
    if (!left)
        return;
    resultsPanel_->setToolTip(
        tr("The run left the range at step %1, time %2: %3. The read-outs show the last state "
           "in range.")
            .arg(*left)
            .arg(QString::fromStdString(platform::shortestText(
                     double((long double)*left * population.parameters().step))),
                 spoken(rangeExitPhrase(*population.rangeExit()))));
}

// A step's segment waits until the graph's picture is next looked at.
void MainWindow::stepLogged(const Population& population) {
    if (PlotsStepSegment(population.stepCount() - 1))
        graph_->drawLater();
    showReadouts(population.newest());
}

void MainWindow::plotWaitingSegments(platform::RasterCanvas& canvas) {
    const int last = population_.stepCount() - 1;
    PlotStepSegmentsOnScreen(segmentsPlottedThrough_, last, canvas, population_.log());
    segmentsPlottedThrough_ = last;
}

void MainWindow::showReadouts(const PopulationRecord& record) {
    readouts_->setTime(record.time);
    readouts_->setRabbits(record.rabbits);
    readouts_->setFoxes(record.foxes);
}
