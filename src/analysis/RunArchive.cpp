/*
 * Keeps a bounded list of runs, numbering each and giving it a look. Runs that end or are
 * abandoned enter by the same path as runs kept directly, while restoring rebuilds both the list
 * and the numbering. Edits find a run by its number and raise the change counter only when
 * something really changed.
 */
#include "analysis/RunArchive.h"

#include <algorithm>
#include <utility>

void RunArchive::keep(KeptRun run) {
    run.number = nextNumber_++;
    // The oldest run goes before the look is chosen, so that its look is free again: with runs 1
    // to 12 kept, run 13 drops run 1 and takes look 0.
    if (runs_.size() >= std::size_t(MaxKeptRuns))
        runs_.pop_front();
    run.look = freeLook(run.number);
    runs_.push_back(std::move(run));
    ++changes_;
}

void RunArchive::setShown(int number, bool shown) {
    if (KeptRun* run = find(number); run && run->shown != shown) {
        run->shown = shown;
        ++changes_;
    }
}

void RunArchive::setName(int number, std::string name) {
    if (KeptRun* run = find(number); run && run->name != name) {
        run->name = std::move(name);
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
    // Runs about to be dropped count here too, so their numbers are not given out again.
    for (const KeptRun& run : runs)
        nextNumber_ = std::max(nextNumber_, run.number + 1);
    const std::size_t dropped = runs.size() - std::min(runs.size(), std::size_t(MaxKeptRuns));
    for (auto run = runs.begin() + std::ptrdiff_t(dropped); run != runs.end(); ++run) {
        run->look = freeLook(run->number);
        runs_.push_back(std::move(*run));
    }
    ++changes_;
}

void RunArchive::runEnded(const Population& population) {
    keep(keptRunOf(population));
}

void RunArchive::runAbandoned(const Population& population) {
    keep(keptRunOf(population));
}

int RunArchive::freeLook(int number) const {
    const auto taken = [&](int look) {
        return std::any_of(runs_.begin(), runs_.end(),
                           [look](const KeptRun& run) { return run.look == look; });
    };
    // The second modulo keeps the look in range for numbers below 1: number 0 gives −1, then 11.
    const int own = ((number - 1) % MaxKeptRuns + MaxKeptRuns) % MaxKeptRuns;
    for (int i = 0; i < MaxKeptRuns; ++i)
        if (!taken((own + i) % MaxKeptRuns))
            return (own + i) % MaxKeptRuns;
    return own;
}

KeptRun* RunArchive::find(int number) {
    for (KeptRun& run : runs_)
        if (run.number == number)
            return &run;
    return nullptr;
}
