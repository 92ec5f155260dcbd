#pragma once

#include "platform/SaveNotices.h"

// In the window, what a save tells beside its outcome (where an interrupted save's old
// contents are kept) is shown in a message box on the window's thread, whichever thread
// saved, on one line. Returns the hook it replaces.
platform::SaveNoticeHook tellSaveNoticesInBoxes();
