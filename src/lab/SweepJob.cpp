/*
 * Computes a sweep on its own thread and lets another thread read the finished rows without a
 * lock. Each row is written to numbers_ before done_ is raised, and done() exposes only that
 * prefix. In the same way error_ is set before ended_, so error() reads it only once it is final.
 */
#include "lab/SweepJob.h"

#include <algorithm>
#include <utility>

int sweepThreads() {
    // hardware_concurrency() may return 0 when the count is unknown.
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

// For a grid of 100 runs, 40 stays 40 and 250 becomes 100; numbers_ keeps the full 100 places.
SweepJob::SweepJob(SweepPlan plan, std::optional<std::int64_t> runs, QObject* parent)
    : QObject(parent), plan_(std::move(plan)), numbers_(std::size_t(plan_.runCount())),
      runs_(std::clamp<std::int64_t>(runs.value_or(plan_.runCount()), 0, plan_.runCount())) {}

// The thread ends before the object stops being one, so no signal is sent from a part-gone
// object.
SweepJob::~SweepJob() {
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
}

void SweepJob::start(int threads) {
    thread_ = std::jthread([this, threads](std::stop_token stop) { run(stop, threads); });
}

std::span<const RunNumbers> SweepJob::done() const {
    return std::span(numbers_).first(std::size_t(done_.load(std::memory_order_acquire)));
}

std::exception_ptr SweepJob::untoldError() {
    const std::exception_ptr ended = error();
    // The flag is set only when there is an error to return, so asking early does not use up the
    // one telling.
    return ended && !std::exchange(errorTold_, true) ? ended : nullptr;
}

void SweepJob::run(std::stop_token stop, int threads) {
    try {
        runSweep(plan_, {0, runs_}, threads,
                 {[this](const SweepRow& row) {
                      numbers_[std::size_t(row.index)] = row.numbers;
                      done_.store(row.index + 1, std::memory_order_release);
                      notice();
                  },
                  [this](std::int64_t) { notice(); }},
                 stop);
    } catch (...) {
        error_ = std::current_exception();
    }
    ended_.store(true, std::memory_order_release);
    // The end is always told, even while a notice of progress still waits.
    emit progressed();
}

void SweepJob::notice() {
    if (!noticeWaiting_.exchange(true, std::memory_order_acq_rel))
        emit progressed();
}
