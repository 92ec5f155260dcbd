#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

// Holds a widget's repaints while the model runs and lets them through at the display's
// rate: a run draws on the graph every 40th step, and repainting it each time would cost
// far more than the steps themselves. The picture still takes every change at once; only
// showing it waits for the next frame.
class RepaintThrottle : public QObject {
    Q_OBJECT
public:
    explicit RepaintThrottle(QWidget* widget);

    // The widget changed: repainted now, or at the next frame while held.
    void requestRepaint();
    // Holds repaints until release(), showing changes once a frame.
    void hold();
    // Shows what changed now and lets repaints through again.
    void release();

private:
    void showFrame();

    QWidget* widget_;
    QTimer frameClock_;
    bool changed_ = false;
};
