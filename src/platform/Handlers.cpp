/*
 * Counts handlers down in one shared object; running() is already false when the signal goes out.
 */
#include "platform/Handlers.h"

namespace platform {

Handlers& Handlers::instance() {
    static Handlers handlers;
    return handlers;
}

HandlerScope::~HandlerScope() {
    Handlers& handlers = Handlers::instance();
    if (--handlers.depth_ == 0)
        emit handlers.allReturned();
}

} // namespace platform
