#pragma once

#include "lab/ExplorerHost.h"

class QWidget;

// Whether the lab holds work the user has seen and that no session holds: kept runs, a fit
// or a sweep changed since a session was last saved or opened, once the lab has been shown.
bool labWorkUnsaved(ExplorerHost& host);

// Before the program closes: with work unsaved, asks whether to save it as a session (Save,
// through the session's save dialog; Discard; or Cancel). Whether the program may close; at
// once when nothing is unsaved.
bool mayCloseLab(ExplorerHost& host, QWidget* parent);
