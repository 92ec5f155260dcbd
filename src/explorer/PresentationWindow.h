#pragma once

// The full-screen view, for a room to watch: one picture drawn at the screen's size and at
// a scale a room can read, with the run's read-outs above it when it shows the run.
//
//   +--------------------------------------------------------------------+
//   |  Time 40000        Foxes 312         Rabbits 185227                 |
//   |  +--------------------------------------------------------------+  |
//   |  |  the picture: the window's graph with its time labelled, or   |  |
//   |  |  one of the Explorer's pictures                               |  |
//   |  +--------------------------------------------------------------+  |
//   +--------------------------------------------------------------------+
//
// Space starts or pauses the run, Home takes it back to time 0, F11 or Escape leaves the
// view. It follows the run as the Explorer does: after every handler of
// the program, and while the run goes on at the display's rate.

#include "explorer/Presented.h"
#include "lab/ExplorerHost.h"
#include "platform/Handlers.h"

#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class PresentationPicture;
class QLabel;

class PresentationWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own, owned by `owner` and deleted when closed.
    PresentationWindow(ExplorerHost& host, std::unique_ptr<Presented> presented, QWidget* owner);
    ~PresentationWindow() override;

    PresentationPicture* picture() const { return picture_; }
    // The row of read-outs, shown with a picture of the run.
    QWidget* readouts() const { return readouts_; }
    QLabel* timeReadout() const { return timeReadout_; }
    QLabel* foxesReadout() const { return foxesReadout_; }
    QLabel* rabbitsReadout() const { return rabbitsReadout_; }
    // The scale the picture and the read-outs are drawn at, from the window's size.
    int scale() const { return scale_; }

    // Brings the picture and the read-outs up to what they show.
    void follow();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* addReadout(const QString& caption, const QColor& color);
    void keepUp();
    void applyScale(int scale);

    ExplorerHost& host_;
    std::unique_ptr<Presented> presented_;
    QWidget* readouts_;
    QLabel* timeReadout_;
    QLabel* foxesReadout_;
    QLabel* rabbitsReadout_;
    std::vector<QLabel*> captions_;
    PresentationPicture* picture_;
    int scale_ = 0;
    QTimer frameClock_;
    // The catching up after a run stops, on the next pass of the event loop.
    QTimer catchUp_;
    bool followingRun_ = false;
    // Keeps up with the run when the last handler under way returns, until the window goes.
    std::optional<platform::AfterHandlers> afterHandlers_;
};

// Shows what is presented full screen on the screen of `owner`, which owns the view, in place
// of any view open before: there is one at a time.
PresentationWindow* showPresentation(ExplorerHost& host, std::unique_ptr<Presented> presented,
                                     QWidget* owner);
