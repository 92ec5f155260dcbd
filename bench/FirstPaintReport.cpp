#include "FirstPaintReport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The process's peak resident set size so far (VmHWM), in bytes; 0 when unknown.
long long peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;) {
        if (field == "VmHWM:") {
            long long kibibytes = 0;
            status >> kibibytes;
            return kibibytes * 1024;
        }
    }
    return 0;
}

} // namespace

FirstPaintReport::FirstPaintReport(QWidget& window) : QObject(&window) {
    window.installEventFilter(this);
}

// The window's own paint event comes first, its controls' after it, then the picture goes
// to the screen: a queued call runs once all of that has returned to the event loop.
bool FirstPaintReport::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        QMetaObject::invokeMethod(this, &FirstPaintReport::report, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void FirstPaintReport::report() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf(
        "%lld %lld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
        peakResidentBytes());
    std::fflush(stdout);
    QCoreApplication::quit();
}
