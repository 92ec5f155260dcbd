#pragma once

// The Explorer, a window of its own beside the main window: the lab in which the model is
// changed, its run watched and compared.
//
//   +-- Model ---------------+^  +-- phase plane ------------------------------+
//   | a [6.67e-05] rabbit... ||  | figures        legend                       |
//   | b, c, d, step, method, ||  |   the run's orbit, the true orbit dashed,   |
//   | tolerance, [Defaults]  ||  |   kept runs in their colours                |
//   | equilibrium, period    ||  +---------------------------------------------+
//   +------------------------+|  [Save phase plane…] [Copy phase plane]
//   Run speed […] [Step]      |  +-- time plot --------------------------------+
//   +-- Kept runs -----------+|  |   rabbits and foxes against time            |
//   | [x] #1 euler, step 5 … ||  +---------------------------------------------+
//   [Run Now][Remove][Clear]… |  [Save time plot…] [Copy time plot]
//   +-- Data, Fit … ---------+v
//   the lesson's note and the step's advice, when there are any
//   [Open Session…][Save Session…][Save Report…][Help]
//   a cancelled opening, said here
//
// The panels on the left scroll up and down on a short screen; what is under them stays in
// sight. None of the messages moves a control: each keeps its room, or comes last.
//
// A second tab, Sweep, makes many runs of the model at once and plots one figure of each.
//
// It follows the main window's run without the run knowing: after every handler of the
// program, and while the run goes on at the display's rate, it looks at the run, the kept
// runs and the data and draws what is new: the time plot on a thread of its own while the
// phase plane draws on the window's.

#include "explorer/DrawingThread.h"
#include "explorer/ExplorerScene.h"
#include "graph/ObservedData.h"
#include "lab/ExplorerHost.h"
#include "platform/Handlers.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class DataPanel;
class FitPanel;
class KeptRunsPanel;
class LabFilesPanel;
class ModelPanel;
class PhasePlaneView;
class PictureFrame;
class QComboBox;
class QPushButton;
class QTabWidget;
class StepAdvicePanel;
class SweepView;
class TimePlotView;

class ExplorerWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own, owned by the main window and deleted when closed.
    ExplorerWindow(ExplorerHost& host, QWidget* owner);
    ~ExplorerWindow() override;

    ModelPanel* modelPanel() const { return modelPanel_; }
    StepAdvicePanel* stepAdvice() const { return stepAdvice_; }
    KeptRunsPanel* keptRunsPanel() const { return keptRuns_; }
    DataPanel* dataPanel() const { return dataPanel_; }
    FitPanel* fitPanel() const { return fitPanel_; }
    LabFilesPanel* labFilesPanel() const { return labFiles_; }
    PhasePlaneView* phasePlane() const { return phasePlane_; }
    TimePlotView* timePlot() const { return timePlot_; }
    QComboBox* runSpeed() const { return runSpeed_; }
    // One step of the main window's run, shown in the phase plane along the tangent.
    QPushButton* stepButton() const { return step_; }
    // The views of the right side, one a tab: the runs' pictures first.
    QTabWidget* views() const { return views_; }
    SweepView* sweepView() const { return sweep_; }

    // Brings every part up to the run and the kept runs.
    void follow();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void keepUp();
    // Shows the picture full screen.
    void present(PictureFrame& frame);
    ExplorerScene scene();
    // The data held as the pictures show them, made anew only when other data are held.
    std::shared_ptr<const ObservedData> observed();

    ExplorerHost& host_;
    ModelPanel* modelPanel_;
    StepAdvicePanel* stepAdvice_;
    KeptRunsPanel* keptRuns_;
    DataPanel* dataPanel_;
    FitPanel* fitPanel_;
    LabFilesPanel* labFiles_;
    PhasePlaneView* phasePlane_;
    TimePlotView* timePlot_;
    QComboBox* runSpeed_;
    QPushButton* step_;
    QTabWidget* views_;
    SweepView* sweep_;
    QTimer frameClock_;
    // The catching up after a run stops, on the next pass of the event loop.
    QTimer catchUp_;
    // Whether the run went on when the Explorer last looked.
    bool followingRun_ = false;

    // Figures that take runs of their own, worked out for a start and model once, and for a
    // run that stands still once per length.
    PhasePoint orbitStart_;
    Coefficients orbitCoefficients_;
    std::vector<PhasePoint> trueOrbit_;
    RunFigure truePeriod_;
    ModelParameters halfStepModel_;
    std::size_t halfStepLength_ = 0;
    RunFigure halfStepChange_;
    bool slowFiguresKnown_ = false;

    std::shared_ptr<const ObservedData> observed_;
    std::uint64_t observedChanges_ = 0;
    // Keeps up with the run when the last handler under way returns, until the window goes.
    std::optional<platform::AfterHandlers> afterHandlers_;
    // The time plot draws there while the phase plane draws here.
    DrawingThread drawingThread_;
};

// Opens the Explorer beside its owner, the main window, or raises the open one: there is one
// at a time.
ExplorerWindow* showExplorer(ExplorerHost& host, QWidget* owner);
