#pragma once

#include <QObject>

namespace platform {

// The program's handlers under way, in any window, nested ones included. A save dialog, a
// question, the error report and an export each turn an event loop of their own; while a
// handler runs, the model must take no step, and whatever follows the model waits until
// the last handler has returned.
class Handlers : public QObject {
    Q_OBJECT
public:
    static Handlers& instance();
    bool running() const { return depth_ > 0; }

signals:
    // The last handler under way has returned.
    void allReturned();

private:
    friend class HandlerScope;
    int depth_ = 0;
};

// Counts one handler as under way for as long as it lives.
class HandlerScope {
public:
    HandlerScope() { ++Handlers::instance().depth_; }
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

} // namespace platform
