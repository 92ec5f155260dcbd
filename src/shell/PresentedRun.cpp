/*
 * Keeps the graph of the run as a drawing between frames. When the run has only grown and the
 * scale is the same, a frame adds just the new stretch of the curves; otherwise drawAnew makes the
 * layout, the graph's frame and the curves from the whole log.
 */
#include "shell/PresentedRun.h"

#include "graph/PresentedGraphDrawing.h"
#include "shell/PresentationScale.h"
#include "shell/PresentationWindow.h"

PresentedRun::PresentedRun(const Population& population) : population_(population) {}

const QImage* PresentedRun::frame(QSize size, qreal ratio, int scale) {
    const std::span<const PopulationRecord> records = population_.records();
    // The log must hold at least one record here.
    const PopulationRecord& first = records.front();
    const DrawnScene now{
        {first.rabbits, first.foxes}, records.size(), population_.parameters(), 0, 0, size, ratio};
    // A run that went back, with the same start and model, makes the same records again.
    const bool grown = drawing_ && scale == drawnScale_ && drawn_.grownInto(now);
    if (grown && now.length == drawn_.length)
        return nullptr;
    if (grown) {
        const platform::RasterCanvas::Batch batch(*drawing_);
        // Starts at the last record already drawn, so that the new stretch joins the old: from 5
        // records to 8, it plots indices 4 to 7.
        PlotPresentedCurves(*drawing_, scale, layout_, records, int(drawn_.length) - 1,
                            int(now.length) - 1);
    } else {
        drawAnew(size, ratio, scale);
    }
    // Set only after plotting, which still needs the old length.
    drawn_ = now;
    return &shownCopies_.of(drawing_->image());
}

void PresentedRun::drawAnew(QSize size, qreal ratio, int scale) {
    const QSize layoutSize = layoutSizeAt(size, scale);
    // The time at the largest step count, not at the newest record, so the layout stays valid
    // while the run grows.
    const double fullEnd = double((long double)MaxStepCount * population_.parameters().step);
    layout_ = presentedGraphLayout(fullEnd, layoutSize.width(), layoutSize.height());
    drawing_ = std::make_unique<platform::RasterCanvas>(size.width(), size.height(), ratio);
    drawnScale_ = scale;
    const platform::RasterCanvas::Batch batch(*drawing_);
    DrawPresentedGraphFrame(*drawing_, scale, layoutSize.width(), layoutSize.height(), layout_);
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
