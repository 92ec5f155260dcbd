/*
 * Sorts a fit's verdict into a FitEnding by its opening words alone. The missing-library prefix is
 * tested first, then an optional lead-in is cut off, and the rest is compared with the table of
 * beginnings.
 */
#include "analysis/FitEnding.h"

#include <array>
#include <utility>

namespace {

// How the solver's messages begin; the numbers it adds after them vary.
constexpr std::array<std::pair<std::string_view, FitEnding>, 9> Beginnings = {{
    {"Function tolerance reached", FitEnding::SumSettled},
    {"Gradient tolerance reached", FitEnding::SlopeFlat},
    {"Parameter tolerance reached", FitEnding::ValuesSettled},
    {"Maximum number of iterations reached", FitEnding::IterationsSpent},
    {"User callback returned SOLVER_ABORT", FitEnding::Stopped},
    {"Residual and Jacobian evaluation failed", FitEnding::ModelFailed},
    {"Initial cost and jacobian evaluation failed", FitEnding::ModelFailed},
    {"Cost and jacobian evaluation failed", FitEnding::ModelFailed},
    {"Number of consecutive invalid steps", FitEnding::ModelFailed},
}};

} // namespace

FitEnding fitEndingOf(std::string_view verdict) {
    if (verdict.starts_with(SolverMissingVerdict))
        return FitEnding::SolverMissing;
    // The solver may put its reason after "Terminating: ".
    constexpr std::string_view Terminating = "Terminating: ";
    // "Terminating: Maximum number of iterations reached" loses its 13 leading characters here and
    // so matches the table.
    if (verdict.starts_with(Terminating))
        verdict.remove_prefix(Terminating.size());
    for (const auto& [beginning, ending] : Beginnings)
        if (verdict.starts_with(beginning))
            return ending;
    // An empty verdict ends here too, as it starts with none of the beginnings.
    return FitEnding::Other;
}
