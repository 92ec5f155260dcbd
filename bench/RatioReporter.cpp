#include "RatioReporter.h"

#include <iomanip>
#include <ostream>

RatioReporter::RatioReporter(std::initializer_list<Comparison> comparisons)
    : comparisons_(comparisons) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        const bool measured = run.run_type == Run::RT_Iteration || run.aggregate_name == "median";
        if (measured && !run.error_occurred)
            realSeconds_[run.run_name.function_name] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    ConsoleReporter::ReportRuns(runs);
}

// A comparison whose two benchmarks did not both run (filtered out, or failed and shown
// as such in the table) gets no line.
void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    for (const auto& [figure, reference] : comparisons_) {
        const auto measured = realSeconds_.find(figure);
        const auto against = realSeconds_.find(reference);
        if (measured == realSeconds_.end() || against == realSeconds_.end())
            continue;
        out << figure << " / " << reference << ": " << std::fixed << std::setprecision(3)
            << measured->second * 1e3 << " ms / " << against->second * 1e3
            << " ms = " << std::defaultfloat << std::setprecision(3)
            << measured->second / against->second << '\n';
    }
}
