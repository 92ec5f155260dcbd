#pragma once

// The program's one window, 913 x 303, not resizable:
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
// The controls keep the names of the window's design; they are the program's vocabulary.
// TForm1Controls.cpp builds them; TForm1.cpp gives the window its behaviour.

#include "export/GraphExport.h"
#include "platform/SaveDialog.h"
#include "shell/Readouts.h"
#include "simulation/Population.h"
#include "simulation/RunControl.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class GraphImage;
class GraphMenu;
class TIntEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTextEdit;
class QToolButton;

class TForm1 : public QWidget, private PopulationView, private RunButtons {
    Q_OBJECT
public:
    // Builds every control, still hidden, then runs FormCreate.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    Population& population() { return population_; }
    RunControl& runControl() { return runControl_; }
    // The idle passes that step the model; active only while they are wanted.
    const QTimer& idleTimer() const { return idleTimer_; }

    // The start-value group, in an etched frame on the left.
    QFrame* Bevel1;       // the etched frame around the group
    QLabel* Label6;       // "Parameters", the group's title
    QLabel* Label14;      // "Start with"
    TIntEdit* IntEdit2;   // foxes at the start, 0 to 2000; Enter or leaving applies it
    QLabel* Label16;      // "Foxes", maroon
    TIntEdit* IntEdit3;   // rabbits at the start, 0 to 900000
    QLabel* Label15;      // "Rabbits", blue
    QPushButton* Button1; // "Restore Defaults": 200 foxes and 90000 rabbits in the fields

    // The run buttons; exactly one of Start and Pause is enabled.
    QPushButton* Startbutton;       // "Start": run, or go on after a pause
    QPushButton* Pauzebutton;       // "Pause"
    QPushButton* Nummernieuwbutton; // "Return": back to time 0 from the start values

    // The results panel: the newest state, rounded.
    QFrame* Panel1;   // the panel's raised frame
    QLabel* Label5;   // "Results", the panel's title
    QLineEdit* Edit1; // time read-out, read-only
    QLabel* Label1;   // "Time"
    QLineEdit* Edit3; // foxes read-out, maroon
    QLabel* Label3;   // "Foxes"
    QLineEdit* Edit2; // rabbits read-out, blue
    QLabel* Label2;   // "Rabbits"

    // Saving, and the credits.
    QToolButton* SpeedButton2; // save the numbers as a table (Save Numbers dialog)
    QLabel* Label4;            // "Numbers", the caption under it
    QToolButton* SpeedButton7; // save the graph as a picture (Save Graph dialog)
    QLabel* Label13;           // "Graph"
    QTextEdit* RichEdit1;      // the credits line; a left press on its link opens it

    // The graph, the full width of the lower band.
    QScrollArea* ScrollBox1; // the sunken frame around the graph; never scrolls
    GraphImage* Image2;      // the graph picture, drawn on as the model runs
    GraphMenu* PopupMenu1;   // the graph's menu: copy the graph or the numbers, phase plane

    platform::SaveDialog SaveDialog1;        // "Save Numbers"
    platform::SaveDialog SavePictureDialog1; // "Save Graph"
    // The upper-cased extension of the name last accepted for the graph; it picks the format.
    QString LastGraphExt;

    void FormCreate();
    void ApplicationIdle();
    void StartbuttonClick();
    void PauzebuttonClick();
    void NummernieuwbuttonClick();
    void Button1Click();
    void IntEdit2Exit();
    void IntEdit3Exit();
    void IntEdit2KeyPress(char16_t key);
    void IntEdit3KeyPress(char16_t key);
    void SpeedButton2Click();
    void SpeedButton7Click();
    void CopyGraphClick();
    void CopyNumbersClick();
    void PhasePlaneClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // TForm1Controls.cpp
    void createControls();
    void createStartValueGroup();
    void createRunButtons();
    void createResultsPanel();
    void createSaveButtonsAndCredits();
    void createGraphArea();
    void setTabOrder();

    // TForm1.cpp
    void bindEvents();
    template <typename Sender, typename Signal>
    void bindHandler(Sender* sender, Signal signal, void (TForm1::*handler)());
    void EnableLinkDetection(QTextEdit* richEdit);
    void openLinkAt(const QPoint& position);
    void showStartValues();
    GraphPicture windowGraph() const;
    // After the last handler under way: idle passes only while wanted, the graph's repaints
    // held while running, the read-outs shown when not.
    void syncRunState();

    // PopulationView
    void setTimeReadout(double value) override;
    void setRabbitsReadout(double value) override;
    void setFoxesReadout(double value) override;
    platform::Canvas& graphCanvas() override;
    void drawEmptyGraph() override;

    // RunButtons
    void setStartEnabled(bool enabled) override;
    void setPauseEnabled(bool enabled) override;
    void focusStart() override;
    void focusPause() override;

    QTimer idleTimer_;
    // Made with the controls, before the model first writes them.
    std::unique_ptr<Readouts> readouts_;
    Population population_;
    RunControl runControl_;
};
