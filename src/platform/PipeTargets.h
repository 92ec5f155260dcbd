#pragma once

namespace platform {

// Whether a save may write into a FIFO or a socket. The window's dialogs save files, and a
// FIFO held open by a reader that does not read would block the window for good, so the
// window refuses them (the default). The command line writes into pipes as any command
// does; it allows them once at start-up. Standard output, which only the command line
// names, is written whatever it is.
void setPipeTargetsAllowed(bool allowed);
bool pipeTargetsAllowed();

} // namespace platform
