#pragma once

#include "analysis/Sweep.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <thread>
#include <vector>

// One worker a core: the window's thread only waits for the rows.
int sweepThreads();

// A sweep computed off the window's thread: a thread of its own hands the rows on in order
// (runSweep, on as many worker threads as asked), and each run's figures go straight to
// their place in one array of the grid's size, the only copy kept. The window's thread reads
// the runs done so far while later ones compute, and hears of progress through `progressed`,
// at most one signal waiting at a time however fast the rows come.
class SweepJob : public QObject {
    Q_OBJECT
public:
    // The plan's runs, or only its first `runs`, as a sweep cut short made them: the sweep
    // then ends as one cancelled after them.
    explicit SweepJob(SweepPlan plan, std::optional<std::int64_t> runs = std::nullopt,
                      QObject* parent = nullptr);
    // Stops the sweep and waits for its threads.
    ~SweepJob() override;

    // Starts the sweep on `threads` worker threads; whoever hears `progressed` is connected
    // first.
    void start(int threads);

    const SweepPlan& plan() const { return plan_; }
    std::int64_t runCount() const { return std::int64_t(numbers_.size()); }
    // The figures of the runs done so far, in the grid's order.
    std::span<const RunNumbers> done() const;
    // Whether the sweep has ended: all done, cancelled, or stopped by an error.
    bool ended() const { return ended_.load(std::memory_order_acquire); }
    bool cancelled() const {
        return thread_.get_stop_token().stop_requested() || runs_ < runCount();
    }
    // What stopped the sweep, once it has ended; null when nothing did.
    std::exception_ptr error() const { return ended() ? error_ : nullptr; }
    // The same the first time it is asked for, to be reported once; null afterwards.
    std::exception_ptr untoldError();

    // Stops the sweep after the row being handed on; ended() follows soon after.
    void cancel() { thread_.request_stop(); }
    // To be called on receiving `progressed`, before reading, so that the next one comes.
    void heard() { noticeWaiting_.store(false, std::memory_order_release); }

signals:
    // More runs are done, or the sweep ended. Sent from the sweep's thread: a connection to
    // the window delivers it on the window's thread.
    void progressed();

private:
    void run(std::stop_token stop, int threads);
    void notice();

    const SweepPlan plan_;
    std::vector<RunNumbers> numbers_;
    const std::int64_t runs_;
    std::atomic<std::int64_t> done_{0};
    std::atomic<bool> ended_{false};
    std::atomic<bool> noticeWaiting_{false};
    std::exception_ptr error_;
    bool errorTold_ = false;
    // Last, so that it is stopped and joined before the rest goes.
    std::jthread thread_;
};
