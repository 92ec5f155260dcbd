#pragma once

#include "explorer/AlternatingCopies.h"
#include "explorer/ExplorerScene.h"
#include "explorer/PictureFrame.h"
#include "graph/TimePlotLayout.h"
#include "platform/RasterCanvas.h"

#include <memory>

// The Explorer's time plot, brought up to the scene it is shown as the phase plane is: the
// live run's new records only where it can, everything anew when anything else changed. The
// wheel and the mouse zoom it.
class TimePlotView : public PictureFrame {
    Q_OBJECT
public:
    explicit TimePlotView(QWidget* parent);

    // The scene is shown in two halves: the drawing, which touches no control and may run on
    // another thread while the window's goes on, at the picture's size and pixel ratio as
    // they were before; then the showing of what was drawn, on the window's thread.
    void drawScene(const ExplorerScene& scene, QSize size, qreal ratio);
    void showDrawn();
    GraphPicture graphPicture() override;
    GraphPicture graphPictureAt(QSize size) override;

    // The layout of the picture shown.
    const TimePlotLayout& shownLayout() const { return shownLayout_; }

    // What the picture shows after a gesture (see ZoomGestures).
    void zoomAbout(QPoint at, double factor);
    void zoomInto(QRect box, bool across, bool up);
    void fitAgain();

private:
    // The plot as drawn so far; the view is shown copies of it, so that the next frame draws
    // on a picture no one shares.
    std::unique_ptr<platform::RasterCanvas> drawing_;
    AlternatingCopies shownCopies_;
    const QImage* drawnCopy_ = nullptr;
    TimePlot shownPlot_;
    TimePlotLayout shownLayout_;
    RunExtents runExtents_;
    DrawnScene drawn_;
    // What the wheel and the mouse zoomed the picture to, read by the drawing; changed on the
    // window's thread only, between frames.
    PlotZoom zoom_;
};
