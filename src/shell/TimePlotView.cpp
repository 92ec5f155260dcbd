#include "shell/TimePlotView.h"

#include "export/TimePlotPicture.h"
#include "graph/TimePlotDrawing.h"
#include "shell/PictureView.h"

TimePlotView::TimePlotView(QWidget* parent)
    : PictureFrame(QStringLiteral("time plot"), DefaultTimePlotSize, parent) {
    picture()->setAccessibleName(QStringLiteral("Time plot of the populations"));
    picture()->setAccessibleDescription(
        QStringLiteral("Rabbits on the left scale and foxes on the right against time: the "
                       "run in blue and maroon, kept runs in their own colours, their foxes "
                       "dashed."));
}

void TimePlotView::showScene(const ExplorerScene& scene) {
    const QSize size = picture()->size();
    const qreal ratio = picture()->devicePixelRatioF();
    TimePlot plot = timePlotOf(scene.live, scene.keptRuns);
    const TimePlotLayout layout = timePlotLayout(plot, size.width(), size.height());
    const std::span<const PopulationRecord> run = plot.run;
    const PhasePoint start{run.front().rabbits, run.front().foxes};
    const bool sameRun = drawing_ && start == shownStart_ &&
                         scene.live.parameters == shownParameters_ &&
                         scene.keptChanges == shownKeptChanges_ && size == shownSize_ &&
                         ratio == drawing_->image().devicePixelRatio() && layout == shownLayout_ &&
                         run.size() >= shownLength_;
    if (!sameRun) {
        drawing_ = std::make_unique<platform::RasterCanvas>(size.width(), size.height(), ratio);
        DrawTimePlot(*drawing_, platform::ScreenScale, size.width(), size.height(), plot);
    } else if (run.size() > shownLength_) {
        PlotTimeCurves(*drawing_, platform::ScreenScale, layout, run, int(shownLength_) - 1,
                       int(run.size()) - 1);
    }
    picture()->setPicture(drawing_->image());
    shownPlot_ = std::move(plot);
    shownLayout_ = layout;
    shownSize_ = size;
    shownStart_ = start;
    shownLength_ = run.size();
    shownParameters_ = scene.live.parameters;
    shownKeptChanges_ = scene.keptChanges;
}

GraphPicture TimePlotView::graphPicture() {
    return timePlotPicture(shownPlot_, shownSize_, picture()->picture());
}
