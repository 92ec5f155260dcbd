#pragma once

#include "lab/ExplorerHost.h"
#include "lab/Session.h"

class QWidget;

// Opens the session in the lab, its kept runs made anew off the window's thread. A session
// made within a moment opens at once; a longer one shows its progress over `parent`, the
// windows going on behind it, and Cancel leaves the lab as it was. Returns whether the
// session opened; an error that stopped the making is raised here, and nothing changed.
bool openSessionRemade(ExplorerHost& host, const Session& session, QWidget* parent);
