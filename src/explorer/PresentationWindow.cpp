#include "explorer/PresentationWindow.h"

#include "app/HelpWindow.h"
#include "explorer/PresentationPicture.h"
#include "explorer/PresentationScale.h"
#include "graph/GraphColors.h"
#include "platform/ErrorReport.h"
#include "widgets/Readouts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <utility>

namespace {

// About the display's refresh rate, as the Explorer follows the run.
constexpr int FrameIntervalMs = 16;
// The read-outs' text at scale 1, in pixels: larger than the picture's labels, since they
// are what a room reads first.
constexpr int ReadoutPixels = 18;
// The room a value takes: a full run of the program's model ends at 160000.
constexpr QLatin1String ReadoutRoom(" 000000");

} // namespace

PresentationWindow::PresentationWindow(ExplorerHost& host, std::unique_ptr<Presented> presented,
                                       QWidget* owner)
    : QWidget(owner, Qt::Window), host_(host), presented_(std::move(presented)) {
    setObjectName(QStringLiteral("Presentation"));
    setWindowTitle(PresentationWindow::tr("Veltrane full screen"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAccessibleDescription(PresentationWindow::tr("Space starts or pauses the run, Home takes "
                                                    "it back to time 0, F11 or Escape leaves the "
                                                    "full screen."));
    QPalette colors = palette();
    colors.setColor(QPalette::Window, platform::toQColor(BackgroundColor));
    setPalette(colors);
    setAutoFillBackground(true);

    readouts_ = new QWidget(this);
    auto* row = new QHBoxLayout(readouts_);
    row->setContentsMargins(0, 0, 0, 0);
    timeReadout_ = addReadout(PresentationWindow::tr("Time"), Qt::black);
    foxesReadout_ = addReadout(PresentationWindow::tr("Foxes"), platform::toQColor(FoxColor));
    rabbitsReadout_ =
        addReadout(PresentationWindow::tr("Rabbits"), platform::toQColor(RabbitColor));
    row->addStretch();
    readouts_->setVisible(presented_->showsRun());
    picture_ = new PresentationPicture(
        *presented_, [this] { platform::runHandler([this] { follow(); }); }, this);
    picture_->setFocusPolicy(Qt::NoFocus);
    picture_->setAccessibleName(presented_->name());
    picture_->setAccessibleDescription(presented_->description());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(readouts_);
    layout->addWidget(picture_, 1);

    for (const Qt::Key key : {Qt::Key_F11, Qt::Key_Escape})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this,
                &QWidget::close);
    // The run starts, pauses and goes back from the view, as from the window's buttons, so
    // that whoever shows it to a room need not leave the view.
    connect(new QShortcut(QKeySequence(Qt::Key_Space), this), &QShortcut::activated, this,
            [this] { platform::runHandler([this] { host_.startOrPause(); }); });
    connect(new QShortcut(QKeySequence(Qt::Key_Home), this), &QShortcut::activated, this,
            [this] { platform::runHandler([this] { host_.returnToStart(); }); });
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

PresentationWindow::~PresentationWindow() {
    afterHandlers_.reset();
}

// A caption and its value, side by side in the row, in the colour the window gives them.
QLabel* PresentationWindow::addReadout(const QString& caption, const QColor& color) {
    auto* row = static_cast<QHBoxLayout*>(readouts_->layout());
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    auto* label = new QLabel(caption, readouts_);
    auto* value = new QLabel(readouts_);
    label->setPalette(colors);
    value->setPalette(colors);
    captions_.push_back(label);
    value->setAccessibleName(caption);
    row->addWidget(label);
    row->addWidget(value);
    return value;
}

// Shown, it catches up as after any handler, and a failure is reported as a handler's.
void PresentationWindow::showEvent(QShowEvent* event) {
    platform::runHandler([] {});
    QWidget::showEvent(event);
}

void PresentationWindow::hideEvent(QHideEvent* event) {
    frameClock_.stop();
    QWidget::hideEvent(event);
}

// The read-outs take their size from the window's before the picture is laid out beside
// them, so that the picture is drawn once at its size, not first at another.
void PresentationWindow::resizeEvent(QResizeEvent* event) {
    applyScale(presentationScale(event->size()));
    QWidget::resizeEvent(event);
}

// The read-outs' text and the room around them grow with the picture's scale.
void PresentationWindow::applyScale(int scale) {
    if (scale == scale_)
        return;
    scale_ = scale;
    const int margin = 8 * scale;
    readouts_->layout()->setContentsMargins(margin, margin / 2, margin, 0);
    QFont font = timeReadout_->font();
    font.setPixelSize(ReadoutPixels * scale);
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        captions_[i]->setFont(font);
        captions_[i]->setContentsMargins(i == 0 ? 0 : 3 * margin, 0, 0, 0);
    }
    font.setBold(true);
    // A value keeps its room as its digits change, so that the others stand still.
    for (QLabel* value : {timeReadout_, foxesReadout_, rabbitsReadout_}) {
        value->setFont(font);
        value->setMinimumWidth(QFontMetrics(font).horizontalAdvance(ReadoutRoom));
    }
}

// As the Explorer keeps up: after each handler at once, or, while the run goes on, at the
// display's rate, and when the run stops on the next pass of the event loop, so that the
// run's last step is not held up by drawing it.
void PresentationWindow::keepUp() {
    const bool wasRunning = std::exchange(followingRun_, host_.running());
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

void PresentationWindow::follow() {
    if (!isVisible())
        return;
    const QSize size = picture_->size();
    if (!size.isEmpty())
        picture_->changed(presented_->bringUp(size, picture_->devicePixelRatioF(), scale_));
    if (!presented_->showsRun())
        return;
    const PopulationRecord& newest = host_.population().newest();
    timeReadout_->setText(readoutText(newest.time));
    foxesReadout_->setText(readoutText(newest.foxes));
    rabbitsReadout_->setText(readoutText(newest.rabbits));
}

PresentationWindow* showPresentation(ExplorerHost& host, std::unique_ptr<Presented> presented,
                                     QWidget* owner) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* open = qobject_cast<PresentationWindow*>(window); open && open->isVisible())
            open->close();
    auto* window = new PresentationWindow(host, std::move(presented), owner);
    if (QScreen* screen = owner->screen()) {
        window->setScreen(screen);
        window->setGeometry(screen->geometry());
    }
    window->showFullScreen();
    window->raise();
    window->activateWindow();
    return window;
}
