#pragma once

#include <QString>

namespace platform {

// The folder of the file last chosen in an open or save dialog, for as long as the program
// runs: a dialog given no folder of its own opens there, so that a class's files are found
// where the last one went. The program keeps no settings between runs, so it is held in
// memory only, and a session does not carry it: a session is sent on to other machines,
// whose folders are not this one's, and opening it through the dialog makes its folder the
// last one anyway.
void setLastFolder(const QString& folder);

// The folder a dialog opens in: its own where it names one, else the last folder; the
// toolkit's dialog opens a folder gone since at the nearest one above it that is still
// there, and with none at the current folder.
QString startFolder(const QString& initialDir);

} // namespace platform
