/*
 * Sounds the warning through one shared function object, created on first use with QApplication's
 * beep as default.
 */
#include "platform/Beep.h"

#include <QApplication>

namespace platform {

namespace {
BeepHook& beepHook() {
    static BeepHook hook = [] { QApplication::beep(); };
    return hook;
}
} // namespace

void MessageBeep() {
    beepHook()();
}

BeepHook setBeepHook(BeepHook hook) {
    return std::exchange(beepHook(), std::move(hook));
}

} // namespace platform
