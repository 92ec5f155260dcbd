#pragma once

#include <QByteArray>

namespace platform {

// The user's folder for what the program keeps between runs: $XDG_STATE_HOME/veltrane, or
// ~/.local/state/veltrane where XDG_STATE_HOME is unset or no absolute path. It holds only the
// records of saves under way and the old contents of files whose own folder takes no copy
// (BackupCopy.h), so that a save cut short is put right the next time.

// The folder's path, which need not exist; empty where the user has no home.
QByteArray stateFolderPath();

// Makes the folder, and its parents, readable by the user alone, where they are missing;
// gives 0 and the folder, or the system's error number. A folder that is not the user's own,
// or that others may write, is refused (EPERM): the copies kept there are the user's files.
int makeStateFolder(QByteArray& folder);

} // namespace platform
