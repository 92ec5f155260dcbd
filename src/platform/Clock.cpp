/*
 * Reads the local time through one shared function object, created on first use with Qt's system
 * clock as default.
 */
#include "platform/Clock.h"

namespace platform {

namespace {
ClockHook& clockHook() {
    static ClockHook hook = [] { return QDateTime::currentDateTime(); };
    return hook;
}
} // namespace

QDateTime currentLocalDateTime() {
    return clockHook()();
}

ClockHook setClockHook(ClockHook hook) {
    return std::exchange(clockHook(), std::move(hook));
}

} // namespace platform
