/*
 * Passes a repaint request straight on, or, while its timer runs, notes it in a flag that the next
 * tick turns into a single update.
 */
#include "mainwindow/RepaintThrottle.h"

#include <QWidget>

namespace {
// About the display's refresh rate.
constexpr int FrameIntervalMs = 16;
} // namespace

RepaintThrottle::RepaintThrottle(QWidget* widget) : widget_(widget) {
    frameClock_.setInterval(FrameIntervalMs);
    frameClock_.setTimerType(Qt::PreciseTimer);
    connect(&frameClock_, &QTimer::timeout, this, &RepaintThrottle::showFrame);
}

void RepaintThrottle::requestRepaint() {
    if (frameClock_.isActive())
        changed_ = true;
    else
        widget_->update();
}

void RepaintThrottle::hold() {
    if (!frameClock_.isActive())
        frameClock_.start();
}

void RepaintThrottle::release() {
    // With the clock stopped no tick will come, so a change still noted is shown here.
    frameClock_.stop();
    showFrame();
}

void RepaintThrottle::showFrame() {
    if (!changed_)
        return;
    changed_ = false;
    widget_->update();
}
