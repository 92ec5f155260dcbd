#pragma once

#include "platform/SaveDialog.h"
#include "shell/RepaintThrottle.h"
#include "simulation/Population.h"
#include "simulation/RunControl.h"

#include <QTimer>
#include <QWidget>

class GraphImage;
class TIntEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTextEdit;
class QToolButton;

// The program's one window: the start values, the run buttons, the read-outs, the save
// buttons with the credits line, and the graph below them.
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

    // The controls, named as in the window's design.
    QFrame* Bevel1;
    QLabel* Label6;
    QLabel* Label14;
    TIntEdit* IntEdit2;
    QLabel* Label16;
    TIntEdit* IntEdit3;
    QLabel* Label15;
    QPushButton* Button1;
    QPushButton* Startbutton;
    QPushButton* Pauzebutton;
    QPushButton* Nummernieuwbutton;
    QFrame* Panel1;
    QLabel* Label5;
    QLineEdit* Edit1;
    QLabel* Label1;
    QLineEdit* Edit3;
    QLabel* Label3;
    QLineEdit* Edit2;
    QLabel* Label2;
    QToolButton* SpeedButton2;
    QLabel* Label4;
    QToolButton* SpeedButton7;
    QLabel* Label13;
    QTextEdit* RichEdit1;
    QScrollArea* ScrollBox1;
    GraphImage* Image2;
    platform::SaveDialog SaveDialog1;
    platform::SaveDialog SavePictureDialog1;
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createStartValueGroup();
    void createRunButtons();
    void createResultsPanel();
    void createSaveButtonsAndCredits();
    void createGraphArea();
    void setTabOrder();
    void nameControls();
    void describeForScreenReaders();
    void bindEvents();
    template <typename Sender, typename Signal>
    void bindHandler(Sender* sender, Signal signal, void (TForm1::*handler)());
    void EnableLinkDetection(QTextEdit* richEdit);
    void showStartValues();
    // After every handler: idle passes only while wanted, repaints held while running.
    void syncRunState();

    // PopulationView
    void setTimeReadout(const std::string& text) override;
    void setRabbitsReadout(const std::string& text) override;
    void setFoxesReadout(const std::string& text) override;
    platform::Canvas& graphCanvas() override;
    int graphWidth() const override;
    int graphHeight() const override;

    // RunButtons
    void setStartEnabled(bool enabled) override;
    void setPauseEnabled(bool enabled) override;
    void focusStart() override;
    void focusPause() override;

    Population population_;
    RunControl runControl_;
    QTimer idleTimer_;
    RepaintThrottle repaintThrottle_{this};
};
