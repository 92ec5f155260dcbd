/*
 * Keeps a window's updates off between the ticks of a timer. The running timer is itself the
 * holding state, so a second hold or release does nothing.
 */
#include "shell/RepaintThrottle.h"

#include <QWidget>

namespace {
// About the display's refresh rate.
constexpr int FrameIntervalMs = 16;
} // namespace

RepaintThrottle::RepaintThrottle(QWidget* window) : window_(window) {
    frameClock_.setInterval(FrameIntervalMs);
    frameClock_.setTimerType(Qt::PreciseTimer);
    connect(&frameClock_, &QTimer::timeout, this, &RepaintThrottle::showFrame);
}

void RepaintThrottle::hold() {
    if (isHolding())
        return;
    window_->setUpdatesEnabled(false);
    frameClock_.start();
}

void RepaintThrottle::release() {
    if (!isHolding())
        return;
    frameClock_.stop();
    window_->setUpdatesEnabled(true);
    window_->repaint();
}

void RepaintThrottle::showFrame() {
    window_->setUpdatesEnabled(true);
    // Paints before returning, where update would only queue a paint that the next line
    // suppresses.
    window_->repaint();
    window_->setUpdatesEnabled(false);
}
