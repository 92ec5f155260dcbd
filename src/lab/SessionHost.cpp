/*
 * Carries the lab's work between the host and a Session. sessionOf reads the whole host, and
 * labWorkOf narrows that to the part kept as savedWork. On the way back, keptRunsOf recomputes the
 * runs and openSession puts a session in place of what the host holds. Kept runs and the sweep
 * travel as their inputs, not their results.
 */
#include "lab/SessionHost.h"

#include "lab/SweepJob.h"

#include <memory>
#include <utility>

Session sessionOf(ExplorerHost& host) {
    Session session;
    session.start = host.startValues();
    session.model = host.model();
    session.runLength = host.runLength();
    // The records include the start, so the step count is one less: 101 records are saved as 100
    // steps.
    for (const KeptRun& run : host.archive().runs())
        session.keptRuns.push_back({run.number, run.shown, run.parameters, run.start(),
                                    int(run.records.size()) - 1, run.name});
    session.data = host.data().series();
    session.fit = host.lastFit();
    if (const std::shared_ptr<SweepJob>& sweep = host.sweep().job) {
        session.sweep = SessionSweep{sweep->plan(), host.sweep().figure};
        // A sweep still computing is saved whole, as it was asked for.
        const auto made = std::int64_t(sweep->done().size());
        if (sweep->ended() && made < sweep->runCount())
            session.sweep->runsMade = made;
    }
    return session;
}

QByteArray labWorkOf(ExplorerHost& host) {
    const Session all = sessionOf(host);
    Session work;
    work.keptRuns = all.keptRuns;
    work.fit = all.fit;
    work.sweep = all.sweep;
    // Start values, model, run length and data stay as a new Session has them, so changing those
    // alone leaves these bytes the same.
    return sessionFile(work);
}

std::vector<KeptRun> keptRunsOf(const Session& session) {
    std::vector<KeptRun> runs;
    for (const SessionRun& saved : session.keptRuns) {
        KeptRun run = keptRunNow(saved.model, saved.start, saved.steps);
        run.number = saved.number;
        run.shown = saved.shown;
        run.name = saved.name;
        runs.push_back(std::move(run));
    }
    return runs;
}

// The run length, model and start values first: a run they leave is kept before the session's runs
// take the archive's place.
void openSession(ExplorerHost& host, const Session& session, std::vector<KeptRun> keptRuns) {
    host.setRunLength(session.runLength);
    host.setModel(session.model);
    host.setStartValues(session.start);
    host.archive().restore(std::move(keptRuns));
    if (session.data)
        host.data().hold(*session.data);
    else
        host.data().clear();
    host.lastFit() = session.fit;
    // The sweep before stops before the next one starts.
    host.sweep().job.reset();
    host.sweep() = {};
    if (session.sweep) {
        // With runsMade empty the whole grid is computed; with 40, only the first 40 runs are.
        host.sweep() = {std::make_shared<SweepJob>(session.sweep->plan, session.sweep->runsMade),
                        session.sweep->figure};
        host.sweep().job->start(sweepThreads());
    }
    host.savedWork() = labWorkOf(host);
}
