#pragma once

#include <QByteArray>

namespace platform {

// Putting right what a save cut short leaves: a process killed, or a machine that lost its
// power, while it wrote a file in place leaves the file's record in the state folder and its
// old contents whole in a copy (BackupCopy.h, SaveRecord.h).

// Before the file the resolved path names is saved again: puts its old contents back, with
// their old length and flushed, and removes the copy and the record; what the save then
// writes replaces them, and a save that fails leaves them. A copy that is gone, or is no
// longer the one made, leaves nothing to put back. 0, EBUSY while another save of the file is
// under way, or the system's error number, where the copy is then named to the user and kept.
int putBackInterruptedSave(const QByteArray& target);

// When the program first saves a file: names to the user the copy of every other file whose
// save was cut short, and forgets the record of a file that is gone, or replaced by another,
// since. A file that is still there is left as it is until it is saved again: it may have been
// written since by other means.
void tellOfInterruptedSaves();

} // namespace platform
