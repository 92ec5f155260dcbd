/*
 * Draws a sweep's plot into a raster picture and turns a left click on it into the index of a run.
 * A new plot or a new size goes through draw(), which renders the picture, notes the size it was
 * drawn at and renews the text for screen readers. Hit tests and the export of the shown picture
 * then use that same plot and size, so they agree with what is on the screen.
 */
#include "explorer/sweep/SweepPlotView.h"

#include "explorer/PictureView.h"
#include "export/SweepPlotPicture.h"
#include "graph/SweepPlotDrawing.h"
#include "graph/SweepPlotLayout.h"
#include "platform/ErrorReport.h"
#include "platform/RasterCanvas.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

SweepPlotView::SweepPlotView(QWidget* parent)
    : PictureFrame({SweepPlotView::tr("Save Sweep plot"), SweepPlotView::tr("Save sweep plot…"),
                    SweepPlotView::tr("Save the sweep plot"), SweepPlotView::tr("Copy sweep plot"),
                    SweepPlotView::tr("Copy the sweep plot")},
                   DefaultSweepPlotSize, parent) {
    picture()->setAccessibleName(SweepPlotView::tr("Sweep plot"));
    picture()->setToolTip(SweepPlotView::tr("Click a run's point or cell to make it the model and "
                                            "keep its run"));
    picture()->setCursor(Qt::PointingHandCursor);
    // Mouse presses go to the picture and not to this frame, so the filter is how eventFilter()
    // gets to see them.
    picture()->installEventFilter(this);
    connect(this, &PictureFrame::resized, this,
            [this] { platform::runHandler([this] { draw(); }); });
    draw();
}

void SweepPlotView::showPlot(SweepPlot plot) {
    plot_ = std::move(plot);
    draw();
}

void SweepPlotView::draw() {
    const QSize size = picture()->size();
    platform::RasterCanvas drawing(size.width(), size.height(), picture()->devicePixelRatioF());
    {
        // The batch ends with this block, before the image is taken from the canvas.
        const platform::RasterCanvas::Batch batch(drawing);
        DrawSweepPlot(drawing, platform::ScreenScale, size.width(), size.height(), plot_);
    }
    // Hit tests need this size: a layout for another one would place the runs elsewhere than they
    // were drawn.
    drawnSize_ = size;
    picture()->setPicture(drawing.image());
    describe();
}

// What a screen reader says of the picture: the figure over the quantities, and how many
// runs define it.
void SweepPlotView::describe() {
    QString text = QString::fromStdString(plot_.figureTitle);
    // The text grows by one axis a turn: a figure F over the axes A and B gives "F over A", then
    // "F over A and B".
    for (std::size_t i = 0; i < plot_.axes.size(); ++i)
        text = (i == 0 ? tr("%1 over %2") : tr("%1 and %2"))
                   .arg(text, QString::fromStdString(plot_.axes[i].title));
    // A run without the figure has NaN in its place, so it counts as a run but not as a defined
    // one.
    const auto defined = std::count_if(plot_.figures.begin(), plot_.figures.end(),
                                       [](double figure) { return !std::isnan(figure); });
    text = tr("%1: %2 runs, %3 with the figure defined.")
               .arg(text)
               .arg(plot_.figures.size())
               .arg(defined);
    picture()->setAccessibleDescription(text);
}

GraphPicture SweepPlotView::graphPicture() {
    return sweepPlotPicture(plot_, drawnSize_, picture()->picture());
}

GraphPicture SweepPlotView::graphPictureAt(QSize size) {
    return sweepPlotPicture(plot_, size, QImage());
}

bool SweepPlotView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture() && event->type() == QEvent::MouseButtonPress) {
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() == Qt::LeftButton) {
            const QPoint at = click->position().toPoint();
            const SweepPlotLayout layout =
                sweepPlotLayout(plot_, drawnSize_.width(), drawnSize_.height());
            if (const auto index = sweepIndexAt(plot_, layout, at.x(), at.y()))
                emit runChosen(*index);
            // A left press ends here even where it hits no run; other buttons and events go on to
            // the base class.
            return true;
        }
    }
    return PictureFrame::eventFilter(watched, event);
}
