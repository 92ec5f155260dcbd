#pragma once

// The program's one main window, 913 x 303, not resizable:
//
//   +-------------------+  Start    +-----------------+  [disk] [disk]
//   | Parameters        |  Pause    |     Results     |  Numbers Graph
//   | Start with [200 ] |  Return   | [     0] Time   |
//   |      Foxes        |           | [   200] Foxes  |  credits line with its
//   |      [90000] Rab. |           | [ 90000] Rabbits|  mailto: link
//   | [Restore Defaults]|           +-----------------+
//   +-------------------+
//   +-------------------------------------------------------------------------+
//   | graph: foxes on the left scale, rabbits (x 1000) on the right, growing   |
//   +-------------------------------------------------------------------------+
//
// MainWindowControls.cpp builds the controls; MainWindow.cpp gives the window its behaviour.
// The window shows the run it drives: the model tells it of every step, and it draws the
// graph's new segments when the graph is next looked at, and keeps the read-outs.

#include "analysis/RunArchive.h"
#include "export/GraphExport.h"
#include "lab/ExplorerHost.h"
#include "platform/Handlers.h"
#include "platform/RasterCanvas.h"
#include "platform/SaveDialog.h"
#include "simulation/Population.h"
#include "simulation/RunControl.h"
#include "simulation/RunObserver.h"
#include "widgets/Readouts.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class GraphImage;
class GraphMenu;
class IntegerField;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTextEdit;
class QToolButton;

class MainWindow : public QWidget, private RunObserver, public ExplorerHost {
    Q_OBJECT
public:
    // Builds every control, still hidden, then sets the run up at time 0.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    const RunControl& runControl() const { return runControl_; }

    // ExplorerHost: the run, the model, the kept runs, the data and their fit, for the
    // Explorer.
    const Population& population() const override { return population_; }
    GraphPicture graphPicture() const override { return windowGraph(); }
    bool running() const override { return runControl_.running(); }
    const ModelParameters& model() const override { return runControl_.model(); }
    void setModel(const ModelParameters& model) override;
    PhasePoint startValues() const override { return runControl_.startValues(); }
    void setStartValues(PhasePoint start) override;
    const RunLength& runLength() const override { return runControl_.runLength(); }
    void setRunLength(const RunLength& length) override;
    void returnToStart() override;
    void stepOnce() override;
    std::optional<int> singleStepFrom() const override { return runControl_.singleStepFrom(); }
    RunArchive& archive() override { return archive_; }
    LoadedSeries& data() override { return data_; }
    std::optional<FitResult>& lastFit() override { return lastFit_; }
    LabSweep& sweep() override { return sweep_; }
    ReportParts& reportParts() override { return reportParts_; }
    QByteArray& savedWork() override { return savedWork_; }
    bool& labShown() override { return labShown_; }
    void runNow() override;
    void startOrPause() override;
    int runSeconds() const override { return runSeconds_; }
    void setRunSeconds(int seconds) override;
    // The idle passes that step the model; active only while they are wanted.
    const QTimer& idleTimer() const { return idleTimer_; }

    // The start values, on the left.
    QFrame* startValueFrame() const { return startValueFrame_; }
    IntegerField* foxesField() const { return foxesField_; }
    IntegerField* rabbitsField() const { return rabbitsField_; }
    QPushButton* restoreDefaultsButton() const { return restoreDefaultsButton_; }
    // The run buttons; exactly one of Start and Pause is enabled.
    QPushButton* startButton() const { return startButton_; }
    QPushButton* pauseButton() const { return pauseButton_; }
    QPushButton* returnButton() const { return returnButton_; }
    // The results: the newest state, rounded.
    QFrame* resultsPanel() const { return resultsPanel_; }
    QLineEdit* timeReadout() const { return timeReadout_; }
    QLineEdit* rabbitsReadout() const { return rabbitsReadout_; }
    QLineEdit* foxesReadout() const { return foxesReadout_; }
    // Saving, and the credits.
    QToolButton* saveNumbersButton() const { return saveNumbersButton_; }
    QToolButton* saveGraphButton() const { return saveGraphButton_; }
    QTextEdit* creditsLine() const { return creditsLine_; }
    // The graph, the full width of the lower band, and its menu.
    QScrollArea* graphFrame() const { return graphFrame_; }
    GraphImage* graph() const { return graph_; }
    GraphMenu* graphMenu() const { return graphMenu_; }
    platform::SaveDialog& saveNumbersDialog() { return saveNumbersDialog_; }
    platform::SaveDialog& saveGraphDialog() { return saveGraphDialog_; }
    // The upper-cased extension of the name last accepted for the graph; it picks the format.
    const QString& lastGraphExtension() const { return lastGraphExtension_; }

    // One idle pass, as the idle timer makes them: a step while the run goes on.
    void onIdle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Asks to save the lab's work first when there is work unsaved.
    void closeEvent(QCloseEvent* event) override;

private:
    // MainWindowControls.cpp
    void createControls();
    void createStartValueGroup();
    void createRunButtons();
    void createResultsPanel();
    void createSaveButtonsAndCredits();
    void createGraphArea();
    void setTabOrder();

    // MainWindow.cpp: the handlers.
    void onStartClicked();
    void onPauseClicked();
    void onReturnClicked();
    void onRestoreDefaultsClicked();
    void onFoxesFieldExited();
    void onRabbitsFieldExited();
    void onFoxesFieldKey(char16_t key);
    void onRabbitsFieldKey(char16_t key);
    void onSaveNumbersClicked();
    void onSaveGraphClicked();
    void onCopyGraph();
    void onCopyNumbers();
    void onExplorer();
    void onFullScreen();

    void startUp();
    void bindEvents();
    template <typename Sender, typename Signal>
    void bindHandler(Sender* sender, Signal signal, void (MainWindow::*handler)());
    void enableLinkDetection();
    void openLinkAt(const QPoint& position);
    void showStartValues();
    void showStartValue(IntegerField* field, double start, int upperBound, const QString& note);
    // Start or Pause enabled and focused, as the run's state after a command asks.
    void showRunButtons();
    void showRunButtonsAfterReset();
    GraphPicture windowGraph() const;
    // After the last handler under way: idle passes only while wanted, the graph's repaints
    // held while running, the read-outs shown when not.
    void syncRunState();
    void showModelInTitle();
    // The steps a run paced to its planned steps in runSeconds_ is due to have made by now.
    int pacedStepsDue() const;
    void startPacing();

    // RunObserver
    void runStarted(const Population& population) override;
    void stepLogged(const Population& population) override;
    void runEnded(const Population& population) override;
    // Draws the run's segments that waited, on the graph's picture.
    void plotWaitingSegments(platform::RasterCanvas& canvas);
    void showReadouts(const PopulationRecord& record);

    QFrame* startValueFrame_;
    QLabel* parametersTitle_;
    QLabel* startWithLabel_;
    IntegerField* foxesField_;
    QLabel* foxesFieldLabel_;
    IntegerField* rabbitsField_;
    QLabel* rabbitsFieldLabel_;
    QPushButton* restoreDefaultsButton_;
    QPushButton* startButton_;
    QPushButton* pauseButton_;
    QPushButton* returnButton_;
    QFrame* resultsPanel_;
    QLabel* resultsTitle_;
    QLineEdit* timeReadout_;
    QLabel* timeLabel_;
    QLineEdit* foxesReadout_;
    QLabel* foxesReadoutLabel_;
    QLineEdit* rabbitsReadout_;
    QLabel* rabbitsReadoutLabel_;
    QToolButton* saveNumbersButton_;
    QLabel* numbersCaption_;
    QToolButton* saveGraphButton_;
    QLabel* graphCaption_;
    QTextEdit* creditsLine_;
    QScrollArea* graphFrame_;
    GraphImage* graph_;
    GraphMenu* graphMenu_;

    platform::SaveDialog saveNumbersDialog_;
    platform::SaveDialog saveGraphDialog_;
    QString lastGraphExtension_;

    QTimer idleTimer_;
    // A run paced to the clock: how long a full run takes (0: as fast as possible), and
    // where and when the pace was set.
    int runSeconds_ = 0;
    QElapsedTimer paceClock_;
    int paceFromStep_ = 0;
    // The first idle pass gives Start the focus, once the window shows.
    bool startFocused_ = false;
    // The last step whose segment the graph's picture has, or would have if it drew one.
    int segmentsPlottedThrough_ = 0;
    // The title's word on the model, as last set (the controls set "Veltrane").
    bool titleSaysModelChanged_ = false;
    // Made with the controls, before the model first writes them.
    std::unique_ptr<Readouts> readouts_;
    Population population_;
    RunControl runControl_;
    RunArchive archive_;
    LoadedSeries data_;
    std::optional<FitResult> lastFit_;
    LabSweep sweep_;
    ReportParts reportParts_;
    QByteArray savedWork_;
    bool labShown_ = false;
    // Syncs the run state when the last handler under way returns; from the events' binding
    // until the window goes.
    std::optional<platform::AfterHandlers> afterHandlers_;
};
