#include "lab/SessionHost.h"

#include "lab/SweepJob.h"

#include <memory>
#include <utility>

Session sessionOf(const Lab& lab) {
    Session session;
    session.start = lab.startValues();
    session.model = lab.model();
    session.runLength = lab.runLength();
    for (const KeptRun& run : lab.archive().runs())
        session.keptRuns.push_back({run.number, run.shown, run.parameters, run.start(),
                                    int(run.records.size()) - 1, run.name});
    session.data = lab.data().series();
    session.fit = lab.lastFit();
    if (const std::shared_ptr<SweepJob>& sweep = lab.sweep().job) {
        session.sweep = SessionSweep{sweep->plan(), lab.sweep().figure};
        // A sweep still computing is saved whole, as it was asked for.
        const auto made = std::int64_t(sweep->done().size());
        if (sweep->ended() && made < sweep->runCount())
            session.sweep->runsMade = made;
    }
    return session;
}

QByteArray labWorkOf(const Lab& lab) {
    const Session all = sessionOf(lab);
    Session work;
    work.keptRuns = all.keptRuns;
    work.fit = all.fit;
    work.sweep = all.sweep;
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
void openSession(Lab& lab, const Session& session, std::vector<KeptRun> keptRuns) {
    lab.setRunLength(session.runLength);
    lab.setModel(session.model);
    lab.setStartValues(session.start);
    lab.archive().restore(std::move(keptRuns));
    if (session.data)
        lab.data().hold(*session.data);
    else
        lab.data().clear();
    lab.lastFit() = session.fit;
    // The sweep before stops before the next one starts.
    lab.sweep().job.reset();
    lab.sweep() = {};
    if (session.sweep) {
        lab.sweep() = {std::make_shared<SweepJob>(session.sweep->plan, session.sweep->runsMade),
                       session.sweep->figure};
        lab.sweep().job->start(sweepThreads());
    }
    lab.savedWork() = labWorkOf(lab);
}
