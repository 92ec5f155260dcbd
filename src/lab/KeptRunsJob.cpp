#include "lab/KeptRunsJob.h"

#include <numeric>

namespace {

std::int64_t stepsOf(const std::vector<SessionRun>& runs) {
    return std::accumulate(runs.begin(), runs.end(), std::int64_t(0),
                           [](std::int64_t sum, const SessionRun& run) { return sum + run.steps; });
}

} // namespace

KeptRunsJob::KeptRunsJob(std::vector<SessionRun> runs, QObject* parent)
    : QObject(parent), saved_(std::move(runs)), stepCount_(stepsOf(saved_)) {}

// The thread ends before the object stops being one, so no signal is sent from a part-gone
// object.
KeptRunsJob::~KeptRunsJob() {
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
}

void KeptRunsJob::start() {
    thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
}

std::vector<KeptRun> KeptRunsJob::takeRuns() {
    if (!ended() || cancelled() || error_)
        return {};
    return std::move(made_);
}

// One step at a time, as the window's run takes them: the same records keptRunNow makes,
// and a step of the adaptive method can take long enough that Cancel must be heard between
// any two.
void KeptRunsJob::run(const std::stop_token& stop) {
    try {
        Population population;
        for (const SessionRun& saved : saved_) {
            population.start(saved.model, saved.start);
            while (population.stepCount() < saved.steps && !stop.stop_requested() &&
                   population.advance()) {
                stepsDone_.fetch_add(1, std::memory_order_release);
                notice();
            }
            if (stop.stop_requested())
                break;
            // A run that left the range is done: its steps left count as made.
            stepsDone_.fetch_add(saved.steps - population.stepCount(), std::memory_order_release);
            KeptRun run = keptRunOf(population);
            run.number = saved.number;
            run.shown = saved.shown;
            run.name = saved.name;
            made_.push_back(std::move(run));
        }
    } catch (...) {
        error_ = std::current_exception();
    }
    ended_.store(true, std::memory_order_release);
    // The end is always told, even while a notice of progress still waits.
    emit progressed();
}

bool KeptRunsJob::waitFor(std::chrono::milliseconds longest) const {
    const auto until = std::chrono::steady_clock::now() + longest;
    while (!ended() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return ended();
}

void KeptRunsJob::notice() {
    if (!noticeWaiting_.exchange(true, std::memory_order_acq_rel))
        emit progressed();
}
