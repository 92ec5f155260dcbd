/*
 * Keeps one raster of the time plot between calls and either adds the live run's new records to it
 * or draws it afresh. drawScene updates the raster, plot, layout and scene record together;
 * showDrawn then hands the copy to the picture, and graphPicture combines that picture with the
 * stored plot, so drawScene has to come first.
 */
#include "shell/TimePlotView.h"

#include "export/TimePlotPicture.h"
#include "graph/TimePlotDrawing.h"
#include "shell/PictureView.h"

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
}

void TimePlotView::drawScene(const ExplorerScene& scene, QSize size, qreal ratio) {
    const DrawnScene now = DrawnScene::of(scene, size, ratio);
    TimePlot plot =
        timePlotOf(scene.live, *scene.trueOrbit, scene.keptRuns, scene.data, scene.plannedSteps);
    const bool grown = drawn_.grownInto(now);
    // The extents kept from earlier calls describe the run drawn then, so they are dropped unless
    // the scene has merely grown.
    if (!grown)
        runExtents_ = {};
    const TimePlotLayout layout = timePlotLayout(plot, size.width(), size.height(), runExtents_);
    // A new layout forces a full redraw even for a grown run, because the pixels already drawn
    // were placed by the old one.
    if (!drawing_ || !grown || layout != shownLayout_) {
        drawing_ = std::make_unique<platform::RasterCanvas>(size.width(), size.height(), now.ratio);
        const platform::RasterCanvas::Batch batch(*drawing_);
        DrawTimePlot(*drawing_, platform::ScreenScale, size.width(), size.height(), plot);
    } else if (!plot.run.empty() && now.length > drawn_.length) {
        // A run left out of the plot (timePlotOf) grows without a curve to draw.
        const platform::RasterCanvas::Batch batch(*drawing_);
        // Starts at the last record already drawn so that the new piece joins the curve: with 100
        // records drawn and 103 now, it runs from index 99 to 102.
        PlotTimeCurves(*drawing_, platform::ScreenScale, layout, plot.run, int(drawn_.length) - 1,
                       int(now.length) - 1);
    }
    drawnCopy_ = &shownCopies_.of(drawing_->image());
    shownPlot_ = std::move(plot);
    shownLayout_ = layout;
    // Stored last, since the growth test and the start index above both need the previous scene.
    drawn_ = now;
}

void TimePlotView::showDrawn() {
    picture()->setPicture(*drawnCopy_);
}

GraphPicture TimePlotView::graphPicture() {
    return timePlotPicture(shownPlot_, drawn_.size, picture()->picture());
}
