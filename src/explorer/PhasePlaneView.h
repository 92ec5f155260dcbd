#pragma once

#include "explorer/AlternatingCopies.h"
#include "explorer/ExplorerScene.h"
#include "explorer/PictureFrame.h"
#include "graph/PhasePlaneLayout.h"
#include "platform/RasterCanvas.h"

#include <memory>

// The Explorer's phase plane, brought up to the scene it is shown: the live run's new
// records only where it can, everything anew after a new start or model, other kept runs,
// a new size, or ranges that no longer hold the run. The wheel and the mouse zoom it.
class PhasePlaneView : public PictureFrame {
    Q_OBJECT
public:
    explicit PhasePlaneView(QWidget* parent);

    void showScene(const ExplorerScene& scene);
    GraphPicture graphPicture() override;
    GraphPicture graphPictureAt(QSize size) override;

    // The layout of the picture shown.
    const PhasePlaneLayout& shownLayout() const { return shownLayout_; }

    // What the picture shows after a gesture (see ZoomGestures).
    void zoomAbout(QPoint at, double factor);
    void zoomInto(QRect box, bool across, bool up);
    void fitAgain();

private:
    void drawAnew(const PhasePlane& plane, const PhasePlaneLayout& layout, QSize size, qreal ratio);
    void describe(const PhasePlane& plane, const PhasePlaneLayout& layout);

    // Frame and orbits as drawn so far, without the marks; the shown picture is a copy of it
    // with the marks drawn over.
    std::unique_ptr<platform::RasterCanvas> drawing_;
    AlternatingCopies shownCopies_;
    PhasePlane shownPlane_;
    PhasePlaneLayout shownLayout_;
    RunExtents runExtents_;
    DrawnScene drawn_;
    // What the wheel and the mouse zoomed the picture to; nothing zoomed fits the scene.
    PlotZoom zoom_;
};
