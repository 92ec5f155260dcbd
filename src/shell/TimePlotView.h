#pragma once

#include "graph/TimePlotLayout.h"
#include "platform/RasterCanvas.h"
#include "shell/ExplorerScene.h"
#include "shell/PictureFrame.h"

#include <memory>

// The Explorer's time plot, brought up to the scene it is shown as the phase plane is: the
// live run's new records only where it can, everything anew when anything else changed.
class TimePlotView : public PictureFrame {
    Q_OBJECT
public:
    explicit TimePlotView(QWidget* parent);

    void showScene(const ExplorerScene& scene);
    GraphPicture graphPicture() override;

private:
    std::unique_ptr<platform::RasterCanvas> drawing_;
    TimePlot shownPlot_;
    TimePlotLayout shownLayout_;
    DrawnScene drawn_;
};
