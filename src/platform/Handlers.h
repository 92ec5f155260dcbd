#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace platform {

class AfterHandlers;

// The program's handlers under way, in any window, nested ones included. A save dialog, a
// question, the error report and an export each turn an event loop of their own; while a
// handler runs, the model must take no step, and whatever follows the model waits until
// the last handler has returned.
class Handlers {
public:
    static Handlers& instance();
    bool running() const { return depth_ > 0; }

private:
    friend class HandlerScope;
    friend class AfterHandlers;

    Handlers() = default;
    // Tells every AfterHandlers that the last handler under way has returned.
    void allReturned();
    // Whether every listener's action was done without an error.
    bool tellListeners();
    bool tell(AfterHandlers& listener);
    void remove(AfterHandlers* listener);

    int depth_ = 0;
    std::vector<AfterHandlers*> listeners_;
    // Listeners removed while they are being told are cleared from the list afterwards.
    int telling_ = 0;
};

// Counts one handler as under way for as long as it lives.
class HandlerScope {
public:
    HandlerScope() { ++Handlers::instance().depth_; }
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

// Runs an action each time the last handler under way has returned, for as long as it lives;
// an error the action raises goes to the application's error report, as a handler's does.
// Each idle pass of a run is a handler, so this follows every step: it is a plain call, since
// a signal's dispatch would cost a good share of a step.
class AfterHandlers {
public:
    explicit AfterHandlers(std::function<void()> action);
    ~AfterHandlers();
    AfterHandlers(const AfterHandlers&) = delete;
    AfterHandlers& operator=(const AfterHandlers&) = delete;

private:
    friend class Handlers;
    std::function<void()> action_;
};

} // namespace platform
