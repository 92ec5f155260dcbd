#pragma once

#include "graph/GraphDrawing.h"
#include "platform/RasterCanvas.h"
#include "simulation/PopulationView.h"

#include <QImage>
#include <QSize>

// The model's view without a window: the screen picture of the graph on a picture of the
// window's graph size, drawn exactly as the window draws it; the read-outs are not shown.
// The command line runs the model on it, and tests compare with it.
class HeadlessView final : public PopulationView {
public:
    // The window's graph picture: its sunken frame of 913 x 193 less the frame's border.
    static constexpr QSize GraphSize{909, 189};

    platform::RasterCanvas canvas{GraphSize.width(), GraphSize.height()};

    const QImage& picture() const { return canvas.image(); }

    void setTimeReadout(double) override {}
    void setRabbitsReadout(double) override {}
    void setFoxesReadout(double) override {}
    platform::Canvas& graphCanvas() override { return canvas; }
    void drawEmptyGraph() override {
        DrawGraphFrame(canvas, platform::ScreenScale, GraphSize.width(), GraphSize.height());
    }
};
