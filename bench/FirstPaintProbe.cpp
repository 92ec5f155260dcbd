// Loaded by bench_startup into each program it starts (LD_PRELOAD), the program itself left
// as it is: once the program's first window has had its first paint and that paint has gone
// back to the event loop, prints one line to standard output, "<steady clock in ns> <peak
// resident set size in bytes>", and quits the application's event loop.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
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

class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;

protected:
    // A window's own paint event comes first, its controls' after it, then the picture goes
    // to the screen: a queued call runs once all of that has returned to the event loop.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            painted_ = true;
            QMetaObject::invokeMethod(
                this, [this] { report(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report() {
        QCoreApplication::instance()->removeEventFilter(this);
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                    peakResidentBytes());
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    bool painted_ = false;
};

// Called as the application object is made: its filter sees every event of the program.
void watchForTheFirstPaint() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new FirstPaintProbe(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheFirstPaint)
