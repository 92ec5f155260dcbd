#pragma once

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The usual console table, then, after all runs, two lines per comparison of a figure with
// its reference, from their wall-clock times per iteration:
//   median figure / reference: X ms / Y ms = ratio
//   minimum figure / reference: X ms / Y ms = ratio
// over the repetitions of each (interleaved with --benchmark_enable_random_interleaving).
// A single repetition stands for both. Where both benchmarks report a peak resident set
// size (the counter PeakRssCounter, in bytes), two more lines give its difference in MiB.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Benchmark names: the figure, and the reference it is measured against. A reference that
    // is a command-line tool's run names the same tool's run on a tiny input as its start-up,
    // which is taken off its time: the line then reads "figure / (reference - startUp)".
    struct Comparison {
        std::string figure;
        std::string reference;
        std::string startUp = {};
    };

    static constexpr const char* PeakRssCounter = "peakRSS";

    explicit RatioReporter(std::initializer_list<Comparison> comparisons);
    explicit RatioReporter(std::vector<Comparison> comparisons);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // Adds the minimum over the repetitions to a benchmark's statistics, beside Google
    // Benchmark's mean, median and spread.
    static benchmark::internal::Benchmark* withMinimum(benchmark::internal::Benchmark* benchmark);

private:
    // One benchmark's summary: seconds per iteration, and its peak RSS in bytes when it
    // reports one (0 otherwise).
    struct Summary {
        double seconds = 0;
        double peakRss = 0;
    };
    using Summaries = std::map<std::string, Summary>;

    static std::optional<Summary> referenceSummary(const Summaries& summaries,
                                                   const Comparison& comparison);
    static void printComparison(std::ostream& out, const char* statistic,
                                const Summaries& summaries, const Comparison& comparison);

    std::vector<Comparison> comparisons_;
    Summaries medians_;
    Summaries minimums_;
};
