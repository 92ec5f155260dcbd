#pragma once

#include <QString>

#include <functional>

namespace platform {

// What a save tells the user beside its own outcome: where the old contents of a file whose
// save was cut short are kept, when they cannot be put back (InterruptedSaves.h). Told as one
// line on standard error, after the program's name, unless a hook takes it.
using SaveNoticeHook = std::function<void(const QString& text)>;

void tellOfSave(const QString& text);
// Installs a new hook and returns the one it replaces.
SaveNoticeHook setSaveNoticeHook(SaveNoticeHook hook);

} // namespace platform
