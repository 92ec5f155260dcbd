#include "platform/Handlers.h"

#include "platform/ErrorReport.h"

#include <algorithm>
#include <utility>

namespace platform {

Handlers& Handlers::instance() {
    static Handlers handlers;
    return handlers;
}

// A report turns an event loop of its own, whose handlers may change what the listeners
// follow, so after one they are told once more; a failure then waits for the next handler.
void Handlers::allReturned() {
    if (!tellListeners())
        tellListeners();
}

bool Handlers::tellListeners() {
    bool allDone = true;
    ++telling_;
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        if (AfterHandlers* listener = listeners_[i])
            allDone = tell(*listener) && allDone;
    if (--telling_ == 0)
        std::erase(listeners_, nullptr);
    return allDone;
}

// What an action raises is reported as a handler's error is: while the report is shown the
// handlers count as under way, so that no model steps behind it. The others are told all the
// same.
bool Handlers::tell(AfterHandlers& listener) {
    try {
        listener.action_();
        return true;
    } catch (const std::exception& error) {
        ++depth_;
        showErrorReport(error);
        --depth_;
        return false;
    }
}

void Handlers::remove(AfterHandlers* listener) {
    const auto found = std::find(listeners_.begin(), listeners_.end(), listener);
    if (found == listeners_.end())
        return;
    if (telling_ > 0)
        *found = nullptr;
    else
        listeners_.erase(found);
}

HandlerScope::~HandlerScope() {
    Handlers& handlers = Handlers::instance();
    if (--handlers.depth_ == 0)
        handlers.allReturned();
}

AfterHandlers::AfterHandlers(std::function<void()> action) : action_(std::move(action)) {
    Handlers::instance().listeners_.push_back(this);
}

AfterHandlers::~AfterHandlers() {
    Handlers::instance().remove(this);
}

} // namespace platform
