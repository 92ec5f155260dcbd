#pragma once

#include "analysis/ModelFit.h"

#include <string>

// The fit's report that the command line prints: one "key: value" line each for a, b, c, d
// and the start values ("VALUE ± SE"), the sum of squares, R² of each series, the
// iterations, whether it converged ("yes" or "no") and the solver's verdict. Numbers are
// the shortest text that reads back to the same double; a value the fit leaves undefined
// is an em dash.
std::string fitReport(const FitResult& fit);
