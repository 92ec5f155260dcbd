#pragma once

#include <string_view>

// How a fit ended, read from its verdict: the solver words it in English, which the fit keeps
// as they are (the command line's report and the sessions give them), and the windows and
// the report say in the language spoken.
enum class FitEnding {
    // Converged: a step changed the sum of squares by next to nothing ("Function tolerance
    // reached."), the sum of squares fell in no direction ("Gradient tolerance reached.") or
    // a step changed the values by next to nothing ("Parameter tolerance reached.").
    SumSettled,
    SlopeFlat,
    ValuesSettled,
    // Not converged: the iterations ran out, the fit was stopped, or the model could not be
    // computed at the values the solver tried.
    IterationsSpent,
    Stopped,
    ModelFailed,
    // The solver's library could not be loaded; the loader's words follow the verdict's
    // beginning, SolverMissingVerdict.
    SolverMissing,
    // Any other words: the program's own reasons for not fitting, which are phrases
    // (Phrase.h), or words of the solver's not read here.
    Other,
};

inline constexpr std::string_view SolverMissingVerdict = "The fit's solver cannot be loaded: ";

FitEnding fitEndingOf(std::string_view verdict);
