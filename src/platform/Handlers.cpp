#include "platform/Handlers.h"

#include <algorithm>
#include <utility>

namespace platform {

Handlers& Handlers::instance() {
    static Handlers handlers;
    return handlers;
}

void Handlers::allReturned() {
    ++telling_;
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        if (AfterHandlers* listener = listeners_[i])
            listener->action_();
    if (--telling_ == 0)
        std::erase(listeners_, nullptr);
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
