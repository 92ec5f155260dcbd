#pragma once

#include <QObject>

class QWidget;

// Ends a start-up benchmark's child program once its window's first paint has ended: prints
// one line to standard output, "<steady clock in ns> <peak resident set size in bytes>",
// then quits the application's event loop.
class FirstPaintReport : public QObject {
    Q_OBJECT
public:
    // Watches the window's paint events; install before the window is shown.
    explicit FirstPaintReport(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report();

    bool painted_ = false;
};
