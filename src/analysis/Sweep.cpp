#include "analysis/Sweep.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Runs per block: few enough that the threads share the end of a sweep evenly and a stop is
// seen at once, enough that taking a block costs nothing beside its runs.
constexpr std::int64_t MostRunsPerBlock = 64;
constexpr std::int64_t BlocksPerThread = 32;
// How far the workers may run ahead of the rows handed on, in blocks per thread: room for
// runs that take longer than their neighbours, and a bound on the rows held.
constexpr std::int64_t BlocksAheadPerThread = 16;

std::int64_t runsPerBlock(std::int64_t count, std::int64_t threads) {
    return std::clamp<std::int64_t>(count / (threads * BlocksPerThread), 1, MostRunsPerBlock);
}

// Requests the stop when it goes out of scope: declared after the workers, it ends them
// before they are joined, whichever way the sweep ends.
class StopOnExit {
public:
    explicit StopOnExit(std::stop_source& source) : source_(source) {}
    ~StopOnExit() { source_.request_stop(); }
    StopOnExit(const StopOnExit&) = delete;
    StopOnExit& operator=(const StopOnExit&) = delete;

private:
    std::stop_source& source_;
};

class SweepRunner {
public:
    SweepRunner(const SweepPlan& plan, SweepRange range, int threads)
        : plan_(plan), range_(range), threads_(std::max(threads, 1)),
          blockSize_(runsPerBlock(range.count, threads_)),
          blockCount_((range.count + blockSize_ - 1) / blockSize_),
          slots_(std::size_t(std::min(blockCount_, threads_ * BlocksAheadPerThread))) {}

    void stop() { stopSource_.request_stop(); }

    std::int64_t run(const SweepCallbacks& callbacks) {
        std::vector<std::jthread> workers;
        const StopOnExit stopOnExit(stopSource_);
        const std::int64_t workerCount = std::min<std::int64_t>(threads_, blockCount_);
        for (std::int64_t i = 0; i < workerCount; ++i)
            workers.emplace_back([this, stop = stopSource_.get_token()] { work(stop); });
        return handOn(callbacks, stopSource_.get_token());
    }

private:
    // The rows of one block, and whether they are all there.
    struct Slot {
        std::vector<SweepRow> rows;
        bool ready = false;
    };

    Slot& slotOf(std::int64_t block) { return slots_[std::size_t(block) % slots_.size()]; }

    // A worker takes the next block while it is within reach of the rows handed on. Until
    // it marks the block's slot ready, the slot is its alone: the block that used the slot
    // before has been handed on, and the next to use it is out of reach until this one is.
    void work(std::stop_token stop) {
        try {
            for (;;) {
                std::int64_t block = 0;
                {
                    std::unique_lock lock(mutex_);
                    const bool claimed = blockTaken_.wait(lock, stop, [this] {
                        return nextBlock_ >= blockCount_ ||
                               nextBlock_ < handedOn_ + std::int64_t(slots_.size());
                    });
                    if (!claimed || nextBlock_ >= blockCount_)
                        return;
                    block = nextBlock_++;
                }
                Slot& slot = slotOf(block);
                compute(block, slot.rows, stop);
                if (stop.stop_requested())
                    return;
                {
                    const std::lock_guard lock(mutex_);
                    slot.ready = true;
                }
                blockDone_.notify_all();
            }
        } catch (...) {
            {
                const std::lock_guard lock(mutex_);
                if (!error_)
                    error_ = std::current_exception();
            }
            stopSource_.request_stop();
        }
    }

    void compute(std::int64_t block, std::vector<SweepRow>& rows, std::stop_token stop) const {
        rows.clear();
        const std::int64_t first = range_.first + block * blockSize_;
        const std::int64_t end = std::min(first + blockSize_, range_.first + range_.count);
        for (std::int64_t index = first; index < end && !stop.stop_requested(); ++index) {
            const SweepPoint point = plan_.pointAt(index);
            rows.push_back({index, point, runNumbers(point, plan_.steps)});
        }
    }

    // The calling thread's part: each block's rows in turn, as soon as they are all there.
    std::int64_t handOn(const SweepCallbacks& callbacks, std::stop_token stop) {
        std::int64_t rowsDone = 0;
        std::vector<SweepRow> rows;
        for (std::int64_t block = 0; block < blockCount_; ++block) {
            Slot& slot = slotOf(block);
            {
                std::unique_lock lock(mutex_);
                if (!slot.ready) {
                    lock.unlock();
                    caughtUp(callbacks, rowsDone);
                    lock.lock();
                    blockDone_.wait(lock, stop, [&] { return slot.ready || error_; });
                }
                if (error_)
                    std::rethrow_exception(error_);
                if (!slot.ready)
                    return rowsDone;
                // The emptied rows go back to the slot, so that its storage is reused.
                rows.swap(slot.rows);
                slot.ready = false;
                ++handedOn_;
            }
            blockTaken_.notify_all();
            for (const SweepRow& row : rows) {
                if (stop.stop_requested())
                    return stopped(rowsDone);
                callbacks.row(row);
                ++rowsDone;
            }
        }
        caughtUp(callbacks, rowsDone);
        return rowsDone;
    }

    // A sweep stopped by a worker's error raises it; one stopped on request just ends.
    std::int64_t stopped(std::int64_t rowsDone) {
        const std::lock_guard lock(mutex_);
        if (error_)
            std::rethrow_exception(error_);
        return rowsDone;
    }

    static void caughtUp(const SweepCallbacks& callbacks, std::int64_t rowsDone) {
        if (callbacks.caughtUp)
            callbacks.caughtUp(rowsDone);
    }

    const SweepPlan& plan_;
    const SweepRange range_;
    const std::int64_t threads_;
    const std::int64_t blockSize_;
    const std::int64_t blockCount_;
    std::stop_source stopSource_;

    std::mutex mutex_;
    // Workers wait for a block within reach; the calling thread waits for the next block.
    std::condition_variable_any blockTaken_;
    std::condition_variable_any blockDone_;
    std::vector<Slot> slots_;
    std::int64_t nextBlock_ = 0;
    std::int64_t handedOn_ = 0;
    std::exception_ptr error_;
};

} // namespace

SweepRange sweepPart(std::int64_t runCount, std::int64_t part, std::int64_t parts) {
    // The products exceed 64 bits only for part counts far beyond any cluster's.
    const auto boundary = [&](std::int64_t k) {
        return std::int64_t(static_cast<__int128>(runCount) * k / parts);
    };
    const std::int64_t first = boundary(part - 1);
    return {first, boundary(part) - first};
}

std::int64_t runSweep(const SweepPlan& plan, SweepRange range, int threads,
                      const SweepCallbacks& callbacks, std::stop_token stop) {
    SweepRunner runner(plan, range, threads);
    const std::stop_callback link(stop, [&runner] { runner.stop(); });
    return runner.run(callbacks);
}
