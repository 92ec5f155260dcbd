/*
 * Shows a run's phase plane in its own window and keeps it in step with the population. Changes
 * are not pushed to it: keepUp runs after the program's handlers and either calls follow at once
 * or, during a run, leaves that to a timer. follow compares the model and the picture's size with
 * what was shown last, then does nothing, adds the new steps to drawing_, or draws it anew. The
 * marks go on a copy, which is what the view shows. Saving and copying go through graphPicture,
 * which catches up first.
 */
#include "shell/PhasePlaneWindow.h"

#include "analysis/TrueOrbit.h"
#include "export/DefaultExportName.h"
#include "export/FileExtension.h"
#include "export/GraphFormats.h"
#include "export/PhasePlanePicture.h"
#include "graph/PhasePlaneDrawing.h"
#include "platform/ErrorReport.h"
#include "shell/PictureClipboard.h"
#include "shell/PictureView.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// About the display's refresh rate, as the main window's repaints while it runs.
constexpr int FrameIntervalMs = 16;
constexpr QSize SmallestPicture{320, 240};

QPushButton* makeButton(QWidget* parent, const char* caption, const char* spokenName) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setAutoDefault(false);
    button->setToolTip(QString::fromLatin1(spokenName));
    button->setAccessibleName(QString::fromLatin1(spokenName));
    return button;
}

QString figureText(const FigureLine& figure) {
    const std::string value =
        figure.value.empty() ? "\u2014 (" + figure.reason + ")" : figure.value;
    return QString::fromStdString(figure.caption + value);
}

} // namespace

PhasePlaneWindow::PhasePlaneWindow(const Population& population, const RunControl& runControl,
                                   QWidget* owner)
    : QWidget(owner, Qt::Window),
      saveDialog(QStringLiteral("Save Phase Plane"), graphFormatFilters(), QStringLiteral("emf")),
      population_(population), runControl_(runControl) {
    setObjectName(QStringLiteral("PhasePlane"));
    setWindowTitle(QStringLiteral("Veltrane Phase Plane"));
    setAttribute(Qt::WA_DeleteOnClose);

    picture = new PictureView(
        DefaultPhasePlaneSize, [this] { platform::runHandler([this] { follow(); }); }, this);
    picture->setMinimumSize(SmallestPicture);
    picture->setAccessibleName(QStringLiteral("Phase plane of the populations"));
    saveButton = makeButton(this, "&Save", "Save the phase plane");
    copyButton = makeButton(this, "&Copy", "Copy the phase plane");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addWidget(copyButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(picture, 1);
    layout->addLayout(buttons);
    buttons->setContentsMargins(6, 0, 6, 0);

    connect(saveButton, &QPushButton::clicked, this,
            [this] { platform::runHandler([this] { saveClicked(); }); });
    connect(copyButton, &QPushButton::clicked, this,
            [this] { platform::runHandler([this] { copyClicked(); }); });
    // Escape and Ctrl+W close it, as they close the desktop's other secondary windows.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    frameClock_.setInterval(FrameIntervalMs);
    connect(&frameClock_, &QTimer::timeout, this,
            [this] { platform::runHandler([this] { follow(); }); });
    connect(&platform::Handlers::instance(), &platform::Handlers::allReturned, this,
            &PhasePlaneWindow::keepUp);
}

PhasePlaneWindow::~PhasePlaneWindow() = default;

void PhasePlaneWindow::showEvent(QShowEvent* event) {
    keepUp();
    QWidget::showEvent(event);
}

// Every handler of the program can change the model; a run changes it on every step. So
// after each handler the picture catches up at once, or, while the model runs, at the
// display's rate. A model that stands still costs the window nothing.
void PhasePlaneWindow::keepUp() {
    if (runControl_.running()) {
        // Starting an active QTimer begins its interval again. Handlers that return more often
        // than every 16 ms would then keep putting the timeout off, and the picture would stand
        // still during the run.
        if (!frameClock_.isActive())
            frameClock_.start();
        return;
    }
    // Reached also when a run has just ended: the clock stops, and follow draws the steps taken
    // since its last tick.
    frameClock_.stop();
    if (isVisible())
        follow();
}

void PhasePlaneWindow::hideEvent(QHideEvent* event) {
    frameClock_.stop();
    QWidget::hideEvent(event);
}

void PhasePlaneWindow::follow() {
    const PhasePoint start{population_.first().rabbits, population_.first().foxes};
    const ModelParameters& parameters = population_.parameters();
    const bool newStart = !drawing_ || start != start_ || parameters != parameters_;
    const int steps = population_.stepCount();
    const QSize size = picture->size();
    const qreal ratio = picture->devicePixelRatioF();
    // The drawing is asked for its pixel ratio only when newStart is false, which means that it
    // exists; the order of these conditions matters.
    if (!newStart && steps == shownPlane_.stepCount && size == shownSize_ &&
        ratio == drawing_->image().devicePixelRatio())
        return;
    // A change of step width alone counts as a new start and redraws the picture, but keeps the
    // true orbit. The comparison needs the old values, so they are replaced only after it.
    if (newStart) {
        // The true orbit depends on the start and the coefficients alone.
        if (!drawing_ || start != start_ || parameters.coefficients != parameters_.coefficients)
            trueOrbit_ = trueOrbit(parameters.coefficients, start);
        start_ = start;
        parameters_ = parameters;
    }
    PhasePlane plane = phasePlaneOf(population_, trueOrbit_);
    // The layout decides where a point lands. While it stays the same, a run gone from 100 to 130
    // steps only has the orbit from 100 to 130 added; under another layout the points already
    // drawn would be misplaced.
    const PhasePlaneLayout layout = phasePlaneLayout(plane, size.width(), size.height());
    // A run that went back, with the same start, redraws the same records: only a shorter
    // run needs the picture anew.
    if (newStart || steps < shownPlane_.stepCount || size != shownSize_ ||
        ratio != drawing_->image().devicePixelRatio() || layout != shownLayout_)
        drawAnew(plane, layout, size, ratio);
    else
        PlotOrbit(*drawing_, platform::ScreenScale, layout, population_.log(),
                  shownPlane_.stepCount, steps);

    // The marks belong to one moment. Drawn on a second canvas, they leave drawing_ with the frame
    // and orbit alone, so that later steps can be added without old marks remaining.
    platform::RasterCanvas shown(drawing_->image());
    DrawPhasePlaneMarks(shown, platform::ScreenScale, layout, plane);
    picture->setPicture(shown.image());
    describe(plane);
    // The plane is moved from last, after the marks and the description have used it.
    shownPlane_ = std::move(plane);
    shownLayout_ = layout;
    shownSize_ = size;
}

void PhasePlaneWindow::drawAnew(const PhasePlane& plane, const PhasePlaneLayout& layout, QSize size,
                                qreal ratio) {
    drawing_ = std::make_unique<platform::RasterCanvas>(size.width(), size.height(), ratio);
    DrawPhasePlaneFrame(*drawing_, platform::ScreenScale, size.width(), size.height(), layout,
                        plane);
    PlotOrbit(*drawing_, platform::ScreenScale, layout, population_.log(), 0, plane.stepCount);
}

// A screen reader hears the figures the picture shows.
void PhasePlaneWindow::describe(const PhasePlane& plane) {
    QStringList lines{QStringLiteral("Rabbits across, foxes up: the run's orbit around the "
                                     "equilibrium, and the true system's orbit dashed.")};
    for (const FigureLine& figure : plane.figures)
        lines << figureText(figure) + QLatin1Char('.');
    const QString description = lines.join(QLatin1Char(' '));
    if (picture->accessibleDescription() != description)
        picture->setAccessibleDescription(description);
}

GraphPicture PhasePlaneWindow::graphPicture() {
    // The view may lag behind the model by up to a tick of the clock; catching up first makes the
    // plane, the size and the picture handed out agree.
    follow();
    return phasePlanePicture(shownPlane_, shownSize_, picture->picture());
}

void PhasePlaneWindow::saveClicked() {
    saveDialog.InitialDir.clear();
    saveDialog.FileName = DefaultExportName();
    if (!saveDialog.Execute(this))
        return;
    const QString extension = fileExtension(saveDialog.FileName);
    // The extension chosen now is the default of the next save; the folder and name, by contrast,
    // are reset each time.
    saveDialog.DefaultExt = extension;
    // The picture is taken after the dialog has closed, so it shows the run as it stands then, not
    // as it stood at the click.
    SaveGraph(saveDialog.FileName, extension, graphPicture());
}

void PhasePlaneWindow::copyClicked() {
    copyPicture(graphPicture());
}

PhasePlaneWindow* showPhasePlane(const Population& population, const RunControl& runControl,
                                 QWidget* owner) {
    PhasePlaneWindow* window = nullptr;
    // A closed window goes away at the next pass of the event loop: it is not the open one.
    for (PhasePlaneWindow* child :
         owner->findChildren<PhasePlaneWindow*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            window = child;
    // The owner is the new window's parent and deletes it if it is still open at the end. Closing
    // deletes it sooner, so a caller must not use the returned pointer after that.
    if (!window)
        window = new PhasePlaneWindow(population, runControl, owner);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
