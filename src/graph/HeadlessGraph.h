#pragma once

#include "graph/GraphDrawing.h"
#include "platform/RasterCanvas.h"
#include "simulation/RunObserver.h"

#include <QImage>
#include <QSize>

// The graph as the window shows a run, without a window: the screen picture at the
// window's graph size, drawn exactly as the window draws it. The command line saves it, and
// tests compare with it.
class HeadlessGraph final : public RunObserver {
public:
    static constexpr QSize Size{GraphPictureWidth, GraphPictureHeight};

    const QImage& picture() const { return canvas_.image(); }

    void runStarted(const Population& population) override;
    void stepLogged(const Population& population) override;

private:
    platform::RasterCanvas canvas_{Size.width(), Size.height()};
};
