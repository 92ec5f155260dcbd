#pragma once

#include "shell/ExplorerHost.h"
#include "shell/Session.h"

// The lab's work as a session, and a session's work brought back into the lab.

// What the host holds now: its start values, model, kept runs (as what makes them), data and
// last fit.
Session sessionOf(ExplorerHost& host);

// The session's kept runs, made anew with their numbers and whether each is shown.
std::vector<KeptRun> keptRunsOf(const Session& session);

// Gives the host the session's start values, model, data and fit, and its kept runs made
// anew, with their numbers and whether each is shown.
void openSession(ExplorerHost& host, const Session& session);
