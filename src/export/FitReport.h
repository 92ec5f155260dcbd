#pragma once

#include "analysis/ModelFit.h"

#include <string>

// The fit's report that the command line prints: one "key: value" line each for the model's
// parameters by their symbols, in the model's order, and the start values ("VALUE ± SE"), the sum of squares, R² of each series, the
// iterations, whether it converged ("yes" or "no") and the solver's verdict. Numbers are
// the shortest text that reads back to the same double; a value the fit leaves undefined
// is an em dash.
std::string fitReport(const FitResult& fit);

// A fitted value as the report gives it, "VALUE ± SE", and any other number of the fit: the
// shortest text that reads back to it, or an em dash where it is undefined.
std::string fittedValueText(const FittedValue& fitted);
std::string fitNumberText(double value);
