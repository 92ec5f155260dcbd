/*
 * Holds one process-wide switch, atomic so that threads can read it while another sets it.
 */
#include "platform/PipeTargets.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<bool> allowed{false};
} // namespace

void setPipeTargetsAllowed(bool allow) {
    allowed = allow;
}

bool pipeTargetsAllowed() {
    return allowed;
}

} // namespace platform
