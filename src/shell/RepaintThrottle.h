#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

// Holds a window's repaints while the model runs and lets them through at the display's
// rate: a run takes one step per idle pass, and a repaint on every step would cost far
// more than the step itself. The widgets still take every change at once; only painting
// waits.
class RepaintThrottle : public QObject {
    Q_OBJECT
public:
    explicit RepaintThrottle(QWidget* window);

    // Holds repaints until release(), showing the window's state once a frame.
    void hold();
    // Paints the final state now and lets repaints through again.
    void release();
    bool isHolding() const { return frameClock_.isActive(); }

private:
    void showFrame();

    QWidget* window_;
    QTimer frameClock_;
};
