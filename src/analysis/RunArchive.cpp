#include "analysis/RunArchive.h"

#include <algorithm>

void RunArchive::keep(KeptRun run) {
    run.number = nextNumber_++;
    if (runs_.size() >= std::size_t(MaxKeptRuns))
        runs_.pop_front();
    runs_.push_back(std::move(run));
    ++changes_;
}

void RunArchive::setShown(int number, bool shown) {
    if (KeptRun* run = find(number); run && run->shown != shown) {
        run->shown = shown;
        ++changes_;
    }
}

void RunArchive::remove(int number) {
    const auto at = std::find_if(runs_.begin(), runs_.end(),
                                 [number](const KeptRun& run) { return run.number == number; });
    if (at != runs_.end()) {
        runs_.erase(at);
        ++changes_;
    }
}

void RunArchive::clear() {
    if (!runs_.empty()) {
        runs_.clear();
        ++changes_;
    }
}

void RunArchive::restore(std::vector<KeptRun> runs) {
    runs_.clear();
    nextNumber_ = 1;
    for (KeptRun& run : runs) {
        nextNumber_ = std::max(nextNumber_, run.number + 1);
        runs_.push_back(std::move(run));
        if (runs_.size() > std::size_t(MaxKeptRuns))
            runs_.pop_front();
    }
    ++changes_;
}

void RunArchive::runEnded(const Population& population) {
    keep(keptRunOf(population));
}

void RunArchive::runAbandoned(const Population& population) {
    keep(keptRunOf(population));
}

KeptRun* RunArchive::find(int number) {
    for (KeptRun& run : runs_)
        if (run.number == number)
            return &run;
    return nullptr;
}
