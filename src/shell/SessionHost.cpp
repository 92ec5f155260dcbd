/*
 * Turns the host's work into a Session and back. A kept run travels as its start, model and step
 * count, without its records, which keptRunNow makes again on opening.
 */
#include "shell/SessionHost.h"

#include <utility>

Session sessionOf(ExplorerHost& host) {
    Session session;
    session.start = host.startValues();
    session.model = host.model();
    // The start is a record too, so 101 records are saved as 100 steps.
    for (const KeptRun& run : host.archive().runs())
        session.keptRuns.push_back(
            {run.number, run.shown, run.parameters, run.start(), int(run.records.size()) - 1});
    session.data = host.data().series();
    session.fit = host.lastFit();
    return session;
}

std::vector<KeptRun> keptRunsOf(const Session& session) {
    std::vector<KeptRun> runs;
    for (const SessionRun& saved : session.keptRuns) {
        KeptRun run = keptRunNow(saved.model, saved.start, saved.steps);
        // The remade run takes its saved number and visibility here, as keptRunNow is given
        // neither.
        run.number = saved.number;
        run.shown = saved.shown;
        runs.push_back(std::move(run));
    }
    return runs;
}

// The model and start values first: a run they leave is kept before the session's runs take
// the archive's place.
void openSession(ExplorerHost& host, const Session& session) {
    host.setModel(session.model);
    host.setStartValues(session.start);
    host.archive().restore(keptRunsOf(session));
    // A session without data empties the host's, so that no earlier series stays behind.
    if (session.data)
        host.data().hold(*session.data);
    else
        host.data().clear();
    host.lastFit() = session.fit;
}
