#pragma once

// The phase plane of the one run, in a window of its own beside the main window:
//
//   Drift: +3.87 %                       the three figures
//   Measured period: ...
//   Small-oscillation period: 28099
//   Foxes +---------------------------+
//     300 |    .-- - - -.             |  the run's orbit, growing with the run,
//         |  /  .-----.  \            |  the newest state marked; the true orbit
//     120 |-|--(---[]---)-|-----------|  through the start dashed; the equilibrium
//         |  \  '-----'  /            |  and the nullclines through it
//       0 +---------------------------+
//          0      100     200   Rabbits (x 1000)
//   [Save] [Copy]
//
// It follows the model without the model knowing: after every handler of the program, and
// while a run goes on at the display's rate, it looks at the log and draws what is new, or
// everything anew after a reset or a new start.

#include "export/GraphExport.h"
#include "graph/PhasePlane.h"
#include "graph/PhasePlaneLayout.h"
#include "platform/RasterCanvas.h"
#include "platform/SaveDialog.h"
#include "simulation/Population.h"
#include "simulation/RunControl.h"

#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

class PictureView;
class QPushButton;

class PhasePlaneWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own, owned by the main window and deleted when closed.
    PhasePlaneWindow(const Population& population, const RunControl& runControl, QWidget* owner);
    ~PhasePlaneWindow() override;

    PictureView* picture;    // the phase plane, at the screen's pixel density
    QPushButton* saveButton; // "Save": the phase plane as a picture file
    QPushButton* copyButton; // "Copy": the phase plane on the clipboard as an image
    platform::SaveDialog saveDialog;

    // What Save and Copy take, brought up to the model's newest record first: the picture as
    // shown, and the phase plane to draw anew for the vector formats.
    GraphPicture graphPicture();

    void saveClicked();
    void copyClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Brings the picture up to the model: the new records only where it can, all of it
    // after a reset, a new start or model, a new size or ranges that no longer hold the run.
    void follow();
    void keepUp();
    void drawAnew(const PhasePlane& plane, const PhasePlaneLayout& layout, QSize size, qreal ratio);
    void describe(const PhasePlane& plane);

    const Population& population_;
    const RunControl& runControl_;
    QTimer frameClock_;
    // The start and model of the run drawn; the true orbit worked out for them.
    PhasePoint start_;
    ModelParameters parameters_;
    std::vector<PhasePoint> trueOrbit_;
    // Frame and orbit as drawn so far, without the marks; the shown picture is a copy of it
    // with the marks drawn over.
    std::unique_ptr<platform::RasterCanvas> drawing_;
    PhasePlane shownPlane_;
    PhasePlaneLayout shownLayout_;
    QSize shownSize_;
};

// Opens the phase plane of the population beside its owner, the main window, or raises the
// one that is open: there is one at a time.
PhasePlaneWindow* showPhasePlane(const Population& population, const RunControl& runControl,
                                 QWidget* owner);
