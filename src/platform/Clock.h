#pragma once

#include <QDateTime>

#include <functional>

namespace platform {

// The local date and time, through a hook that tests can set.
using ClockHook = std::function<QDateTime()>;

QDateTime currentLocalDateTime();
// Installs a new hook and returns the one it replaces.
ClockHook setClockHook(ClockHook hook);

} // namespace platform
