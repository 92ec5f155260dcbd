#pragma once

#include "explorer/ExplorerScene.h"
#include "explorer/Presented.h"
#include "graph/PresentedGraphLayout.h"
#include "platform/RasterCanvas.h"
#include "simulation/Population.h"

#include <memory>

// The window's run as the full-screen view shows it: the main graph at the screen's size,
// with its time labelled across the run's planned steps. While the run grows only its new
// records are drawn; a run begun anew, another model, run length or size draws it all anew.
class PresentedRun : public Presented {
public:
    explicit PresentedRun(const Population& population);

    QRegion bringUp(QSize size, qreal ratio, int scale) override;
    const QImage& picture() const override;
    bool showsRun() const override { return true; }
    QString name() const override;
    QString description() const override;

private:
    void drawAnew(QSize size, qreal ratio, int scale);
    // The time the run reaches at its planned end, which the time axis spans.
    double plannedEnd() const;

    const Population& population_;
    std::unique_ptr<platform::RasterCanvas> drawing_;
    PresentedGraphLayout layout_;
    int drawnScale_ = 0;
    DrawnScene drawn_;
};
