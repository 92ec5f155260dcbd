#pragma once

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// The usual console table, then one line per comparison after all runs:
// "figure / reference: X ms / Y ms = ratio", from the wall-clock times per iteration of
// the two named benchmarks. With repetitions, the medians are compared.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Two benchmark names: the figure, and the reference it is measured against.
    struct Comparison {
        std::string figure;
        std::string reference;
    };

    explicit RatioReporter(std::initializer_list<Comparison> comparisons);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<Comparison> comparisons_;
    std::map<std::string, double> realSeconds_;
};
