#pragma once

#include "analysis/KeptRun.h"
#include "simulation/RunObserver.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// The runs kept for comparison, oldest first: every run of the window that ends, or that
// is left for time 0 after at least one step, and every run made at once on request. At
// most MaxKeptRuns are kept; the oldest goes first. Each takes a look of the MaxKeptRuns
// that no other run kept takes: run n look (n − 1) mod MaxKeptRuns where that is free, so
// that a run keeps its look however many runs come and go, otherwise the next free one.
class RunArchive final : public RunObserver {
public:
    static constexpr int MaxKeptRuns = 12;

    const std::deque<KeptRun>& runs() const { return runs_; }
    // Goes up with every change, so that whoever shows the runs knows when to look again.
    std::uint64_t changes() const { return changes_; }

    void keep(KeptRun run);
    void setShown(int number, bool shown);
    void setName(int number, std::string name);
    void remove(int number);
    void clear();
    // Replaces the runs with these, oldest first, each keeping its number; the next run kept
    // takes the number after the highest. The newest MaxKeptRuns stay.
    void restore(std::vector<KeptRun> runs);

    // RunObserver: the window's run, kept at its end and when left.
    void runStarted(const Population&) override {}
    void stepLogged(const Population&) override {}
    void runEnded(const Population& population) override;
    void runAbandoned(const Population& population) override;

private:
    KeptRun* find(int number);
    int freeLook(int number) const;

    std::deque<KeptRun> runs_;
    int nextNumber_ = 1;
    std::uint64_t changes_ = 0;
};
