/*
 * Draws the time plot on a canvas kept between frames, adding only the new stretch of the curves
 * when the scene has merely grown and the layout is the same. drawScene leaves a copy of the
 * canvas and showDrawn puts it into the picture, so they are called in that order. A gesture
 * changes zoom_ and emits viewChanged; it takes effect at the next drawScene, through the layout.
 */
#include "explorer/TimePlotView.h"

#include "explorer/PictureView.h"
#include "explorer/ZoomGestures.h"
#include "export/TimePlotPicture.h"
#include "graph/TimePlotDrawing.h"
#include "graph/Zoom.h"

TimePlotView::TimePlotView(QWidget* parent)
    : PictureFrame({TimePlotView::tr("Save Time plot"), TimePlotView::tr("Save time plot…"),
                    TimePlotView::tr("Save the time plot"), TimePlotView::tr("Copy time plot"),
                    TimePlotView::tr("Copy the time plot")},
                   DefaultTimePlotSize, parent) {
    picture()->setAccessibleName(TimePlotView::tr("Time plot of the populations"));
    picture()->setAccessibleDescription(
        TimePlotView::tr("Rabbits on the left scale and foxes on the right against time: the "
                         "run in blue and maroon, kept runs in their own colours, their foxes "
                         "dashed, and data opened as squares for the prey and triangles for the "
                         "predator."));
    picture()->setToolTip(ZoomGestures::hint());
    zoomByGestures(this);
}

// Both population scales zoom alike: the curves keep their places against each other.
void TimePlotView::zoomAbout(QPoint at, double factor) {
    // Works from the spans last drawn, so it starts from what is on screen whether that was zoomed
    // or fitted.
    const TimePlotLayout& shown = shownLayout_;
    const double up = placeUp(shown, at.y());
    zoom_.time = zoomedAbout(shown.time, placeAcross(shown, at.x()), factor);
    zoom_.rabbits = zoomedAbout(shown.rabbits, up, factor);
    zoom_.foxes = zoomedAbout(shown.foxes, up, factor);
    emit viewChanged();
}

// A direction not asked for keeps the zoom it had.
void TimePlotView::zoomInto(QRect box, bool across, bool up) {
    const TimePlotLayout& shown = shownLayout_;
    if (across)
        zoom_.time = spanBetween(shown.time, placeAcross(shown, box.left()),
                                 placeAcross(shown, box.right()));
    if (up) {
        // Pixels count downwards, so the box's bottom is the low end of both scales.
        const double low = placeUp(shown, box.bottom());
        const double high = placeUp(shown, box.top());
        zoom_.rabbits = spanBetween(shown.rabbits, low, high);
        zoom_.foxes = spanBetween(shown.foxes, low, high);
    }
    emit viewChanged();
}

void TimePlotView::fitAgain() {
    zoom_ = {};
    emit viewChanged();
}

void TimePlotView::drawScene(const ExplorerScene& scene, QSize size, qreal ratio) {
    const DrawnScene now = DrawnScene::of(scene, size, ratio);
    TimePlot plot =
        timePlotOf(scene.live, *scene.trueOrbit, scene.keptRuns, scene.data, scene.plannedSteps);
    plot.zoom = zoom_;
    const bool grown = drawn_.grownInto(now);
    // The extents are carried from frame to frame only while the run grows; those of another scene
    // would not belong to this one.
    if (!grown)
        runExtents_ = {};
    const TimePlotLayout layout = timePlotLayout(plot, size.width(), size.height(), runExtents_);
    // A different layout, as after a zoom, moves the curves already drawn, so nothing on the old
    // canvas can stay.
    if (!drawing_ || !grown || layout != shownLayout_) {
        drawing_ = std::make_unique<platform::RasterCanvas>(size.width(), size.height(), now.ratio);
        const platform::RasterCanvas::Batch batch(*drawing_);
        DrawTimePlot(*drawing_, platform::ScreenScale, size.width(), size.height(), plot);
    } else if (!plot.run.empty() && now.length > drawn_.length) {
        // A run left out of the plot (timePlotOf) grows without a curve to draw.
        const platform::RasterCanvas::Batch batch(*drawing_);
        // Starts at the last record drawn, so that the new stretch joins the curve: when 100
        // records grow to 150, it goes from index 99 to 149.
        PlotTimeCurves(*drawing_, platform::ScreenScale, layout, plot.run, int(drawn_.length) - 1,
                       int(now.length) - 1);
    }
    drawnCopy_ = &shownCopies_.of(drawing_->image());
    shownPlot_ = std::move(plot);
    shownLayout_ = layout;
    // Set last, since the length drawn before is needed above.
    drawn_ = now;
}

// Needs a drawScene before it: the copy's pointer is null until then.
void TimePlotView::showDrawn() {
    picture()->setPicture(*drawnCopy_);
}

GraphPicture TimePlotView::graphPicture() {
    return timePlotPicture(shownPlot_, drawn_.size, picture()->picture());
}

// No image goes along, since the one in the view was drawn for the view's own size.
GraphPicture TimePlotView::graphPictureAt(QSize size) {
    return timePlotPicture(shownPlot_, size, QImage());
}
