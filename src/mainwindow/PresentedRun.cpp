/*
 * Keeps a picture of the run and brings it up to date with as little drawing as it can. Each
 * bringUp compares the present scene with the one last drawn: if the run has merely grown, the new
 * segments go onto the existing picture, and otherwise drawAnew replaces it. The region returned
 * tells the caller what to repaint. The population must hold at least one record, since the first
 * is read unchecked.
 */
#include "mainwindow/PresentedRun.h"

#include "explorer/PresentationScale.h"
#include "explorer/PresentationWindow.h"
#include "export/TimeUnitWords.h"
#include "graph/PresentedGraphDrawing.h"

#include <utility>

PresentedRun::PresentedRun(const Population& population) : population_(population) {}

QRegion PresentedRun::bringUp(QSize size, qreal ratio, int scale) {
    const std::span<const PopulationRecord> records = population_.records();
    const PopulationRecord& first = records.front();
    const DrawnScene now{
        {first.rabbits, first.foxes}, records.size(), population_.parameters(), 0, 0, size, ratio};
    // A run that went back, with the same start, model and length, makes the same records
    // again.
    const bool grown = drawing_ && scale == drawnScale_ && plannedEnd() == layout_.plot.time.max &&
                       drawn_.grownInto(now);
    // Swapped only after the comparison above, which needs the old scene.
    const DrawnScene before = std::exchange(drawn_, now);
    if (!grown) {
        drawAnew(size, ratio, scale);
        return QRect(QPoint(0, 0), size);
    }
    if (now.length == before.length)
        return {};
    // Starts at the last record already drawn, so the new piece joins the old curve: growing from
    // 200 records to 240 plots from 199 to 239.
    const int from = int(before.length) - 1;
    const int to = int(now.length) - 1;
    {
        const platform::RasterCanvas::Batch batch(*drawing_);
        PlotPresentedCurves(*drawing_, scale, layout_, records, from, to);
    }
    const CanvasColumns columns = PresentedCurvesColumns(scale, layout_, records, from, to);
    // Both corners are inclusive, hence the height less one; the intersection cuts off columns
    // beyond the picture.
    return QRect(QPoint(columns.left, 0), QPoint(columns.right, size.height() - 1)) &
           QRect(QPoint(0, 0), size);
}

double PresentedRun::plannedEnd() const {
    return double((long double)population_.plannedSteps() * population_.parameters().step);
}

const QImage& PresentedRun::picture() const {
    // Static because a reference is returned; it stands in until the first bringUp makes a
    // drawing.
    static const QImage none;
    return drawing_ ? drawing_->image() : none;
}

void PresentedRun::drawAnew(QSize size, qreal ratio, int scale) {
    const QSize layoutSize = layoutSizeAt(size, scale);
    layout_ = presentedGraphLayout(plannedEnd(), layoutSize.width(), layoutSize.height());
    drawing_ = std::make_unique<platform::RasterCanvas>(size.width(), size.height(), ratio);
    drawnScale_ = scale;
    const platform::RasterCanvas::Batch batch(*drawing_);
    DrawPresentedGraphFrame(*drawing_, scale, layoutSize.width(), layoutSize.height(), layout_,
                            drawnTimeUnit(population_.parameters().timeUnit));
    const std::span<const PopulationRecord> records = population_.records();
    PlotPresentedCurves(*drawing_, scale, layout_, records, 0, int(records.size()) - 1);
}

QString PresentedRun::name() const {
    return PresentationWindow::tr("Graph of the populations");
}

QString PresentedRun::description() const {
    return PresentationWindow::tr("Foxes in maroon on the left scale and rabbits in blue, in "
                                  "thousands, on the right scale, against time.");
}
