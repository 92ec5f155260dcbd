#include "explorer/ExplorerWindow.h"

#include "analysis/HalfStepCheck.h"
#include "analysis/TrueOrbit.h"
#include "analysis/TruePeriod.h"
#include "app/HelpWindow.h"
#include "explorer/LessonSetting.h"
#include "explorer/PhasePlaneView.h"
#include "explorer/PictureView.h"
#include "explorer/PresentationWindow.h"
#include "explorer/PresentedPicture.h"
#include "explorer/TimePlotView.h"
#include "explorer/panels/DataPanel.h"
#include "explorer/panels/FitPanel.h"
#include "explorer/panels/KeptRunsPanel.h"
#include "explorer/panels/LabFilesPanel.h"
#include "explorer/panels/ModelPanel.h"
#include "explorer/panels/PanelColumn.h"
#include "explorer/panels/StepAdvicePanel.h"
#include "explorer/sweep/SweepView.h"
#include "export/ObservedSeries.h"
#include "lab/Lessons.h"
#include "platform/ErrorReport.h"
#include "widgets/InnerEscape.h"
#include "widgets/PanelButton.h"
#include "widgets/QuietControls.h"
#include "widgets/WindowPlacement.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace {

// About the display's refresh rate, as the main window's repaints while it runs.
constexpr int FrameIntervalMs = 16;

const struct {
    const char* caption;
    int seconds;
} RunSpeeds[] = {{QT_TRANSLATE_NOOP("ExplorerWindow", "As fast as possible"), 0},
                 {QT_TRANSLATE_NOOP("ExplorerWindow", "Full run in 10 seconds"), 10},
                 {QT_TRANSLATE_NOOP("ExplorerWindow", "Full run in 30 seconds"), 30},
                 {QT_TRANSLATE_NOOP("ExplorerWindow", "Full run in 60 seconds"), 60}};

} // namespace

ExplorerWindow::ExplorerWindow(ExplorerHost& host, QWidget* owner)
    : QWidget(owner, Qt::Window), host_(host), lab_(host.lab()) {
    setObjectName(QStringLiteral("Explorer"));
    setWindowTitle(ExplorerWindow::tr("Veltrane Explorer"));
    setAttribute(Qt::WA_DeleteOnClose);
    lab_.labShown() = true;

    modelPanel_ = new ModelPanel(lab_, this);
    stepAdvice_ = new StepAdvicePanel(lab_, this);
    keptRuns_ = new KeptRunsPanel(
        lab_.archive(), [this] { lab_.runNow(); }, this);
    dataPanel_ = new DataPanel(lab_, this);
    fitPanel_ = new FitPanel(lab_, this);
    labFiles_ = new LabFilesPanel(host_, this);
    runSpeed_ = new QComboBox(this);
    for (const auto& speed : RunSpeeds)
        runSpeed_->addItem(tr(speed.caption), speed.seconds);
    runSpeed_->setCurrentIndex(runSpeed_->findData(host_.runSeconds()));
    runSpeed_->setAccessibleName(ExplorerWindow::tr("Run speed"));
    runSpeed_->setToolTip(ExplorerWindow::tr("How fast the main window's run goes: at once, or "
                                             "slow enough to watch and pause"));
    auto* speedLabel = new QLabel(ExplorerWindow::tr("Run s&peed"), this);
    speedLabel->setBuddy(runSpeed_);
    step_ = panelButton(this, ExplorerWindow::tr("Step"),
                        ExplorerWindow::tr("Advance the main window's run by one step, pausing it "
                                           "if it goes on, and show the step in the phase plane "
                                           "as an arrow along the tangent at its start: the step "
                                           "explicit Euler takes"));
    phasePlane_ = new PhasePlaneView(this);
    timePlot_ = new TimePlotView(this);

    auto* speedRow = new QHBoxLayout;
    speedRow->addWidget(speedLabel);
    speedRow->addWidget(runSpeed_, 1);
    speedRow->addWidget(step_);
    // The panels scroll on a short screen, each at the height it would like whatever the
    // screen, and what grows in them pushes down only what is below; the lesson's note, the
    // step's advice, the lab's files and Help stay in sight under them.
    auto* panels = new QWidget(this);
    auto* column = new QVBoxLayout(panels);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(modelPanel_);
    column->addLayout(speedRow);
    column->addWidget(keptRuns_);
    column->addWidget(dataPanel_);
    column->addWidget(fitPanel_);
    column->addStretch(1);
    for (QWidget* panel : {static_cast<QWidget*>(modelPanel_), static_cast<QWidget*>(keptRuns_),
                           static_cast<QWidget*>(dataPanel_), static_cast<QWidget*>(fitPanel_)})
        panel->setSizePolicy(panel->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    auto* left = new QVBoxLayout;
    left->addWidget(new PanelColumn(panels, this), 1);
    left->addWidget(modelPanel_->lessonNote());
    left->addWidget(stepAdvice_);
    left->addWidget(labFiles_);
    auto* pictures = new QSplitter(Qt::Vertical, this);
    pictures->addWidget(phasePlane_);
    pictures->addWidget(timePlot_);
    pictures->setStretchFactor(0, 3);
    pictures->setStretchFactor(1, 2);
    pictures->setChildrenCollapsible(false);
    views_ = new QTabWidget(this);
    views_->setAccessibleName(ExplorerWindow::tr("Views"));
    views_->addTab(pictures, ExplorerWindow::tr("&Runs"));
    sweep_ = new SweepView(lab_, this);
    views_->addTab(sweep_, ExplorerWindow::tr("S&weep"));
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(views_, 1);

    connect(runSpeed_, &QComboBox::activated, this, [this] {
        platform::runHandler([this] { host_.setRunSeconds(runSpeed_->currentData().toInt()); });
    });
    connect(step_, &QPushButton::clicked, this,
            [this] { platform::runHandler([this] { lab_.stepOnce(); }); });
    connect(modelPanel_, &ModelPanel::lessonChosen, this, [this](int index) {
        platform::runHandler([this, index] {
            const Lesson& lesson = lessons()[std::size_t(index)];
            setLesson(lab_, lesson, *fitPanel_);
            modelPanel_->showLesson(lesson);
            // A lesson that fits offers no other lesson until its fit is over, from now on:
            // the run it stopped is caught up with only on the next pass of the event loop.
            modelPanel_->follow(!fitPanel_->fitting());
        });
    });
    for (PictureFrame* frame :
         {static_cast<PictureFrame*>(phasePlane_), static_cast<PictureFrame*>(timePlot_)})
        for (const auto changed : {&PictureFrame::resized, &PictureFrame::viewChanged})
            connect(frame, changed, this, [this] { platform::runHandler([this] { follow(); }); });
    // Inside Save's or Copy's handler: the catch-up after a run that just stopped may still
    // wait for the next pass of the event loop.
    for (PictureFrame* frame :
         {static_cast<PictureFrame*>(phasePlane_), static_cast<PictureFrame*>(timePlot_)})
        connect(frame, &PictureFrame::aboutToBeTaken, this, &ExplorerWindow::follow);
    // F11 shows a picture full screen, as each picture's own button does.
    for (PictureFrame* frame : findChildren<PictureFrame*>())
        connect(frame, &PictureFrame::fullScreenRequested, this,
                [this, frame] { platform::runHandler([this, frame] { present(*frame); }); });
    connect(new QShortcut(QKeySequence(Qt::Key_F11), this), &QShortcut::activated, this, [this] {
        platform::runHandler([this] {
            if (PictureFrame* frame = pictureToPresent(*this))
                present(*frame);
        });
    });
    // Ctrl+W closes it, as it closes the desktop's other secondary windows; so does Escape
    // that nothing inside takes (keyPressEvent).
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this), &QShortcut::activated, this,
            &QWidget::close);
    takeEscapeInside(*this);
    addHelpKey(this);
    catchUp_.setSingleShot(true);
    catchUp_.setInterval(0);
    connect(&catchUp_, &QTimer::timeout, this,
            [this] { platform::runHandler([this] { follow(); }); });
    frameClock_.setInterval(FrameIntervalMs);
    connect(&frameClock_, &QTimer::timeout, this,
            [this] { platform::runHandler([this] { follow(); }); });
    afterHandlers_.emplace([this] { keepUp(); });
}

ExplorerWindow::~ExplorerWindow() {
    afterHandlers_.reset();
    quietenControls(*this);
}

// Shown, it catches up as after any handler, and a failure is reported as a handler's: an
// empty handler, whose end tells every listener, or the end of the handler that shows it.
void ExplorerWindow::showEvent(QShowEvent* event) {
    platform::runHandler([] {});
    QWidget::showEvent(event);
}

// Escape reaches the window when nothing inside took it: an open list closes itself and a
// field takes back its edit first. A shortcut would win over both.
void ExplorerWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ExplorerWindow::hideEvent(QHideEvent* event) {
    frameClock_.stop();
    QWidget::hideEvent(event);
}

// Every handler of the program can change the run, the model or the kept runs; a run
// changes on every step. So after each handler the Explorer catches up at once, or, while
// the run goes on, at the display's rate. When the run stops, the Explorer catches up on the
// next pass of the event loop: the run's last step, which keeps the run, is not held up by
// drawing it. A run that stands still costs it nothing.
void ExplorerWindow::keepUp() {
    const bool wasRunning = std::exchange(followingRun_, lab_.running());
    if (followingRun_) {
        if (!frameClock_.isActive())
            frameClock_.start();
        return;
    }
    frameClock_.stop();
    if (wasRunning)
        catchUp_.start();
    else if (isVisible())
        follow();
}

ExplorerScene ExplorerWindow::scene() {
    const Population& population = host_.population();
    ShownRun live{population.parameters(), population.records(), population.leftRangeAt(), {}, {}};
    const PhasePoint start{population.first().rabbits, population.first().foxes};
    const Coefficients& k = live.parameters.coefficients;
    if (!slowFiguresKnown_ || start != orbitStart_ || k != orbitCoefficients_) {
        trueOrbit_ = trueOrbit(k, start);
        truePeriod_ = truePeriod(k, start);
        orbitStart_ = start;
        orbitCoefficients_ = k;
        slowFiguresKnown_ = true;
        halfStepLength_ = 0;
    }
    live.truePeriod = truePeriod_;
    // The half-step run takes as long as the run itself: it waits until the run stands
    // still.
    if (lab_.running()) {
        live.halfStepChange = {std::nullopt, QT_TRANSLATE_NOOP("Phrase", "while the run goes on")};
    } else {
        if (halfStepLength_ != live.records.size() || halfStepModel_ != live.parameters) {
            halfStepChange_ = halfStepFigure(live.parameters, live.records, live.leftRangeAt);
            halfStepLength_ = live.records.size();
            halfStepModel_ = live.parameters;
        }
        live.halfStepChange = halfStepChange_;
    }
    std::shared_ptr<const ObservedData> data = observed();
    std::optional<TangentStep> singleStep;
    if (const std::optional<int> from = lab_.singleStepFrom()) {
        const PopulationRecord& at = live.records[std::size_t(*from)];
        singleStep = tangentStep(live.parameters, {at.rabbits, at.foxes});
    }
    return {live,
            &trueOrbit_,
            comparedRuns(lab_.archive().runs()),
            lab_.archive().changes(),
            std::move(data),
            observedChanges_,
            population.plannedSteps(),
            singleStep};
}

std::shared_ptr<const ObservedData> ExplorerWindow::observed() {
    const LoadedSeries& data = lab_.data();
    if (data.changes() != observedChanges_) {
        observed_ = data.series() ? observedSeries(*data.series()) : nullptr;
        observedChanges_ = data.changes();
    }
    return observed_;
}

void ExplorerWindow::follow() {
    if (!isVisible())
        return;
    modelPanel_->follow(!fitPanel_->fitting());
    step_->setEnabled(!host_.population().ended());
    stepAdvice_->follow();
    keptRuns_->follow();
    fitPanel_->follow();
    dataPanel_->follow(!fitPanel_->fitting());
    labFiles_->follow(!fitPanel_->fitting());
    sweep_->follow();
    const ExplorerScene now = scene();
    const QSize timePlotSize = timePlot_->picture()->size();
    const qreal timePlotRatio = timePlot_->picture()->devicePixelRatioF();
    drawingThread_.together([&] { timePlot_->drawScene(now, timePlotSize, timePlotRatio); },
                            [&] { phasePlane_->showScene(now); });
    timePlot_->showDrawn();
}

void ExplorerWindow::present(PictureFrame& frame) {
    showPresentation(host_, std::make_unique<PresentedPicture>(frame, lab_), this);
}

ExplorerWindow* showExplorer(ExplorerHost& host, QWidget* owner) {
    ExplorerWindow* window = nullptr;
    // A closed window goes away at the next pass of the event loop: it is not the open one.
    for (ExplorerWindow* child : owner->findChildren<ExplorerWindow*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            window = child;
    if (!window) {
        window = new ExplorerWindow(host, owner);
        openBeside(*window, window->sizeHint(), window->minimumSizeHint(), *owner);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
