#pragma once

#include "analysis/KeptRun.h"
#include "lab/Session.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <thread>
#include <vector>

// A session's kept runs made anew on a thread of its own, so that the window goes on while
// they are: each as the window's run would make it, step by step, with their numbers and
// whether each is shown. Progress is counted in steps and told through `progressed`, at most
// one signal waiting at a time. Cancelled, it stops after the step under way and gives no
// runs: a session opens whole or not at all. Destroyed while it runs, it stops and waits.
class KeptRunsJob : public QObject {
    Q_OBJECT
public:
    explicit KeptRunsJob(std::vector<SessionRun> runs, QObject* parent = nullptr);
    ~KeptRunsJob() override;

    void start();
    void cancel() { thread_.request_stop(); }
    // To be called on receiving `progressed`, before reading, so that the next one comes.
    void heard() { noticeWaiting_.store(false, std::memory_order_release); }

    // The steps of every run, and those made so far.
    std::int64_t stepCount() const { return stepCount_; }
    std::int64_t stepsDone() const { return stepsDone_.load(std::memory_order_acquire); }
    // Whether it has ended: all made, cancelled, or stopped by an error.
    bool ended() const { return ended_.load(std::memory_order_acquire); }
    bool cancelled() const { return thread_.get_stop_token().stop_requested(); }
    // What stopped it, once it has ended; null when nothing did.
    std::exception_ptr error() const { return ended() ? error_ : nullptr; }
    // Waits for the end, at most so long; whether it has ended.
    bool waitFor(std::chrono::milliseconds longest) const;
    // Every run, oldest first, once it has ended neither cancelled nor stopped; else none.
    std::vector<KeptRun> takeRuns();

signals:
    // More steps are made, or the job ended. Sent from its thread.
    void progressed();

private:
    void run(const std::stop_token& stop);
    void notice();

    const std::vector<SessionRun> saved_;
    const std::int64_t stepCount_;
    std::vector<KeptRun> made_;
    std::atomic<std::int64_t> stepsDone_{0};
    std::atomic<bool> ended_{false};
    std::atomic<bool> noticeWaiting_{false};
    std::exception_ptr error_;
    // Last, so that it is stopped and joined before the rest goes.
    std::jthread thread_;
};
