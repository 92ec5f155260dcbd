#pragma once

#include "lab/ExplorerHost.h"
#include "lab/Session.h"

#include <QByteArray>

#include <vector>

// The lab's work as a session, and a session's work brought back into the lab.

// What the host holds now: its start values, model, run length, kept runs (as what makes them),
// data, last fit and sweep (as what makes it).
Session sessionOf(ExplorerHost& host);

// The work of the lab that closing the program would lose: the kept runs, the fit and the
// sweep as a session holds them.
QByteArray labWorkOf(ExplorerHost& host);

// The session's kept runs, made anew with their numbers and whether each is shown.
std::vector<KeptRun> keptRunsOf(const Session& session);

// Gives the host the session's start values, model, run length, data and fit, the kept runs made
// anew from it, and its sweep, computed anew; the lab's work is then as the session saved it.
void openSession(ExplorerHost& host, const Session& session, std::vector<KeptRun> keptRuns);
