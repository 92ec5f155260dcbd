/*
 * Ignores SIGPIPE, a setting that programs started through exec inherit.
 */
#include "platform/BrokenPipes.h"

#include <csignal>

namespace platform {

void ignoreBrokenPipes() {
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace platform
