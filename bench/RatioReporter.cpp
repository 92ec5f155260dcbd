/*
 * Collects the summaries of benchmark runs while the console table is printed, then compares them
 * by name. ReportRuns files each run under its benchmark's name in the median map, the minimum map
 * or both, and Finalize looks both maps up through printComparison. Nothing is compared before
 * Finalize, so the benchmarks of a pair may run in any order.
 */
#include "RatioReporter.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <unistd.h>

namespace {

// The empty case is needed because min_element would return end(), which must not be dereferenced.
double minimum(const std::vector<double>& values) {
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

constexpr double BytesPerMiB = 1024.0 * 1024.0;

} // namespace

// Colours only on a terminal, as Google Benchmark's own console output.
RatioReporter::RatioReporter(std::initializer_list<Comparison> comparisons)
    : RatioReporter(std::vector<Comparison>(comparisons)) {}

RatioReporter::RatioReporter(std::vector<Comparison> comparisons)
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular),
      comparisons_(std::move(comparisons)) {}

// The name "min" must stay the one ReportRuns looks for in aggregate_name. The same benchmark is
// returned so that calls such as Unit can be chained.
benchmark::internal::Benchmark*
RatioReporter::withMinimum(benchmark::internal::Benchmark* benchmark) {
    return benchmark->ComputeStatistics("min", minimum);
}

// A single run stands for its median and minimum; with repetitions, their aggregates
// replace it.
void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        const auto rss = run.counters.find(PeakRssCounter);
        // The adjusted time is in the run's own unit, so it is divided by units per second: 250 in
        // milliseconds / 1000 = 0.25 s.
        const Summary summary{run.GetAdjustedRealTime() /
                                  benchmark::GetTimeUnitMultiplier(run.time_unit),
                              rss == run.counters.end() ? 0.0 : rss->second.value};
        // The function name leaves out suffixes such as "/real_time", so it equals the name given
        // in a Comparison.
        const std::string& name = run.run_name.function_name;
        if (run.run_type == Run::RT_Iteration) {
            // Aggregates must arrive after the single runs, as a later single run would overwrite
            // them.
            medians_[name] = summary;
            minimums_[name] = summary;
        } else if (run.aggregate_name == "median") {
            medians_[name] = summary;
        } else if (run.aggregate_name == "min") {
            minimums_[name] = summary;
        }
    }
    // Failed runs are passed on too, so the table still shows them.
    ConsoleReporter::ReportRuns(runs);
}

// A comparison whose benchmarks did not all run (filtered out, or failed and shown as such
// in the table) gets no line.
void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    for (const Comparison& comparison : comparisons_) {
        printComparison(out, "median", medians_, comparison);
        printComparison(out, "minimum", minimums_, comparison);
    }
}

// The reference's time, less its start-up's where it has one.
std::optional<RatioReporter::Summary>
RatioReporter::referenceSummary(const Summaries& summaries, const Comparison& comparison) {
    const auto reference = summaries.find(comparison.reference);
    if (reference == summaries.end())
        return std::nullopt;
    if (comparison.startUp.empty())
        return reference->second;
    const auto startUp = summaries.find(comparison.startUp);
    if (startUp == summaries.end())
        return std::nullopt;
    // With 0.120 s and a start-up of 0.020 s this gives 0.100 s. The peak of 0 keeps
    // printComparison from writing a memory line, since peaks cannot be subtracted like times.
    return Summary{reference->second.seconds - startUp->second.seconds, 0};
}

void RatioReporter::printComparison(std::ostream& out, const char* statistic,
                                    const Summaries& summaries, const Comparison& comparison) {
    const auto measured = summaries.find(comparison.figure);
    const std::optional<Summary> reference = referenceSummary(summaries, comparison);
    if (measured == summaries.end() || !reference)
        return;
    const Summary& figure = measured->second;
    const std::string against = comparison.startUp.empty()
                                    ? comparison.reference
                                    : "(" + comparison.reference + " - " + comparison.startUp + ")";
    // Times get three decimals, the ratio three significant digits: 0.25 s against 0.1 s reads
    // "250.000 ms / 100.000 ms = 2.5".
    out << statistic << ' ' << comparison.figure << " / " << against << ": " << std::fixed
        << std::setprecision(3) << figure.seconds * 1e3 << " ms / " << reference->seconds * 1e3
        << " ms = " << std::defaultfloat << std::setprecision(3)
        << figure.seconds / reference->seconds << '\n';
    if (figure.peakRss > 0 && reference->peakRss > 0)
        out << statistic << " peak RSS " << comparison.figure << " - " << comparison.reference
            << ": " << std::fixed << std::setprecision(1) << figure.peakRss / BytesPerMiB
            << " MiB - " << reference->peakRss / BytesPerMiB
            << " MiB = " << (figure.peakRss - reference->peakRss) / BytesPerMiB << " MiB\n";
    // Undoes the fixed notation the memory line leaves on the shared stream.
    out << std::defaultfloat;
}
