#pragma once

#include <functional>

namespace platform {

// The desktop's warning sound, through a hook that tests can replace.
using BeepHook = std::function<void()>;

void MessageBeep();
// Installs a new hook and returns the one it replaces.
BeepHook setBeepHook(BeepHook hook);

} // namespace platform
