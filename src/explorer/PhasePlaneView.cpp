/*
 * Draws the phase plane in two layers: a lasting canvas with the frame and orbits, and a copy of
 * it that gets the marks each time. showScene compares the scene with the one drawn last and
 * either draws the canvas anew or adds the new stretch of the run to it. Gestures change only the
 * zoom and emit viewChanged; the picture follows when showScene is called again. Saved, copied and
 * full-screen pictures are made from the plane that showScene stored last.
 */
#include "explorer/PhasePlaneView.h"

#include "explorer/PictureView.h"
#include "explorer/ZoomGestures.h"
#include "export/FigureText.h"
#include "graph/PhasePlaneDrawing.h"
#include "graph/Zoom.h"

#include <QPainter>
#include <QStringList>

namespace {

// A figure without a value gives its reason instead: the reason "too short" reads "— (too short)"
// after the caption.
QString figureText(const FigureLine& figure) {
    const std::string value =
        figure.value.empty() ? "\u2014 (" + figure.reason + ")" : figure.value;
    return QString::fromStdString(figure.caption + value);
}

QString countText(double count) {
    return QString::fromStdString(roundedText(count));
}

// The step just taken, as the arrow shows it beside the run.
QString stepText(const TangentStep& step, const PopulationRecord& reached) {
    return PhasePlaneView::tr("The arrow: the last step along the tangent at its start, from %1 "
                              "rabbits and %2 foxes to %3 and %4; the run's method reached %5 "
                              "and %6.")
        .arg(countText(step.from.rabbits), countText(step.from.foxes), countText(step.to.rabbits),
             countText(step.to.foxes), countText(reached.rabbits), countText(reached.foxes));
}

} // namespace

PhasePlaneView::PhasePlaneView(QWidget* parent)
    : PictureFrame({PhasePlaneView::tr("Save Phase plane"), PhasePlaneView::tr("Save phase plane…"),
                    PhasePlaneView::tr("Save the phase plane"),
                    PhasePlaneView::tr("Copy phase plane"),
                    PhasePlaneView::tr("Copy the phase plane")},
                   DefaultPhasePlaneSize, parent) {
    picture()->setAccessibleName(PhasePlaneView::tr("Phase plane of the populations"));
    picture()->setToolTip(PhasePlaneView::tr(
        "<p>Rabbits across, foxes up. The run's orbit is black; the true system's orbit "
        "through the same start, dashed in orange, is what an exact method would follow.</p>"
        "<p><b>Drift</b>: how much the run's orbit grew over the run, in percent. The true "
        "system keeps to its orbit, so any drift is the method's.<br>"
        "<b>Measured period</b>: the time between the run's last two rabbit peaks.<br>"
        "<b>True period</b>: the time the true system takes once round its orbit through the "
        "start.<br>"
        "<b>Small-oscillation period</b>: the period of small orbits close to the equilibrium, "
        "2π/√(ad); larger orbits take longer.<br>"
        "<b>Half-step change</b>: how far the run's end moves when the step is halved. Small "
        "means the step is small enough.<br>"
        "<b>Equilibrium</b>: the populations at which neither changes.</p>"
        "<p>Data opened in the Explorer show as crosses where both counts were observed.</p>"));
    picture()->setToolTip(picture()->toolTip() + ZoomGestures::hint());
    zoomByGestures(this);
}

void PhasePlaneView::zoomAbout(QPoint at, double factor) {
    // Pixels are turned into populations by the layout on screen, not by zoom_, which holds
    // nothing while the picture fits the scene.
    const PhasePlaneLayout& shown = shownLayout_;
    zoom_.rabbits = zoomedAbout(shown.rabbits, placeAcross(shown, at.x()), factor);
    zoom_.foxes = zoomedAbout(shown.foxes, placeUp(shown, at.y()), factor);
    emit viewChanged();
}

void PhasePlaneView::zoomInto(QRect box, bool across, bool up) {
    const PhasePlaneLayout& shown = shownLayout_;
    if (across)
        zoom_.rabbits = spanBetween(shown.rabbits, placeAcross(shown, box.left()),
                                    placeAcross(shown, box.right()));
    // Pixels count downwards and foxes upwards, so the box's bottom edge gives the low end of the
    // span.
    if (up)
        zoom_.foxes =
            spanBetween(shown.foxes, placeUp(shown, box.bottom()), placeUp(shown, box.top()));
    emit viewChanged();
}

void PhasePlaneView::fitAgain() {
    zoom_ = {};
    emit viewChanged();
}

void PhasePlaneView::showScene(const ExplorerScene& scene) {
    const QSize size = picture()->size();
    const DrawnScene now = DrawnScene::of(scene, size, picture()->devicePixelRatioF());
    PhasePlane plane = phasePlaneOf(scene.live, *scene.trueOrbit, scene.keptRuns, scene.data);
    plane.tangentStep = scene.singleStep;
    plane.zoom = zoom_;
    // drawn_ still describes the previous scene here; it is replaced only at the end. The run's
    // extents carry over while the run merely grows, and start empty for any other scene.
    const bool grown = drawn_.grownInto(now);
    if (!grown)
        runExtents_ = {};
    const PhasePlaneLayout layout =
        phasePlaneLayout(plane, size.width(), size.height(), runExtents_);
    // A run that went back, with the same start and model, redraws the same records: only
    // a shorter run needs the picture anew.
    if (!drawing_ || !grown || layout != shownLayout_) {
        drawAnew(plane, layout, size, now.ratio);
    } else if (now.length > drawn_.length) {
        // The new stretch starts at the last record already drawn, so that the line joins on:
        // growing from 100 records to 103, it runs from index 99 to index 102.
        const platform::RasterCanvas::Batch batch(*drawing_);
        PlotOrbit(*drawing_, platform::ScreenScale, layout, plane.run, int(drawn_.length) - 1,
                  int(now.length) - 1);
    }

    // The marks go on a copy, since on the canvas itself those of earlier scenes would stay under
    // the new ones.
    QImage& shown = shownCopies_.of(drawing_->image());
    {
        // The block ends the painter before the image is handed to the view.
        QPainter painter(&shown);
        platform::RasterCanvas marks(painter);
        DrawPhasePlaneMarks(marks, platform::ScreenScale, layout, plane);
    }
    picture()->setPicture(shown);
    // Has to come before the plane is moved into shownPlane_, as it reads the figures and the run.
    describe(plane, layout);
    shownPlane_ = std::move(plane);
    shownLayout_ = layout;
    drawn_ = now;
}

void PhasePlaneView::drawAnew(const PhasePlane& plane, const PhasePlaneLayout& layout, QSize size,
                              qreal ratio) {
    // A fresh canvas at the present size and pixel ratio; the old one goes with all that was added
    // to it.
    drawing_ = std::make_unique<platform::RasterCanvas>(size.width(), size.height(), ratio);
    const platform::RasterCanvas::Batch batch(*drawing_);
    DrawPhasePlaneFrame(*drawing_, platform::ScreenScale, size.width(), size.height(), layout,
                        plane);
    PlotOrbit(*drawing_, platform::ScreenScale, layout, plane.run, 0, int(plane.run.size()) - 1);
}

// A screen reader hears the figures the picture shows, and the runs it leaves partly out.
void PhasePlaneView::describe(const PhasePlane& plane, const PhasePlaneLayout& layout) {
    QStringList lines{PhasePlaneView::tr("Rabbits across, foxes up: the run's orbit around the "
                                         "equilibrium, and the true system's orbit dashed.")};
    for (const FigureLine& figure : plane.figures)
        lines << figureText(figure) + QLatin1Char('.');
    // The run's newest record is where its own method got to, so a tangent step needs a run that
    // is not empty.
    if (plane.tangentStep)
        lines << stepText(*plane.tangentStep, plane.run.back());
    if (layout.beyondView.any())
        lines << QString::fromStdString(beyondViewNote(layout.beyondView)) + QLatin1Char('.');
    const QString description = lines.join(QLatin1Char(' '));
    // Set only when the words change, so that assistive tools are not told of a change at every
    // frame.
    if (picture()->accessibleDescription() != description)
        picture()->setAccessibleDescription(description);
}

GraphPicture PhasePlaneView::graphPicture() {
    return phasePlanePicture(shownPlane_, drawn_.size, picture()->picture());
}

// The plane is the one last shown, its zoom included. The image is null, because the picture on
// screen has another size.
GraphPicture PhasePlaneView::graphPictureAt(QSize size) {
    return phasePlanePicture(shownPlane_, size, QImage());
}
