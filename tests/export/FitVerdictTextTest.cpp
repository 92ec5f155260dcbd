// The solver's verdicts as a class reads them: each way the solver ends in a sentence of its
// own, whatever numbers its words carry, and the program's own words as they are said.
#include "export/FitVerdictText.h"

#include <gtest/gtest.h>

namespace {

TEST(FitVerdictText, EachEndingIsASentenceOfItsOwn) {
    const struct {
        const char* verdict;
        const char* said;
    } cases[] = {
        {"Function tolerance reached. |cost_change|/cost: 6.599759e-16 <= 1.000000e-14",
         "Settled: a further step lowers the sum of squares by next to nothing."},
        {"Gradient tolerance reached. Gradient max norm: 8.1e-15 <= 1.000000e-14",
         "Settled at a minimum: no small change of the values lowers the sum of squares."},
        {"Parameter tolerance reached. Relative step_norm: 3.2e-13 <= 1.000000e-12.",
         "Settled: a further step changes the fitted values by next to nothing."},
        {"Maximum number of iterations reached. Number of iterations: 500.",
         "The solver reached its limit of iterations before the values settled."},
        {"User callback returned SOLVER_ABORT.", "The fit was stopped before it settled."},
        {"Terminating: Residual and Jacobian evaluation failed.",
         "The model could not be computed at the values the solver tried."},
        {"Initial cost and jacobian evaluation failed. More details: NaN",
         "The model could not be computed at the values the solver tried."},
        {"The fit's solver cannot be loaded: libveltrane-fit.so: cannot open shared object file",
         "The fit's solver cannot be loaded: libveltrane-fit.so: cannot open shared object "
         "file."},
        // The program's own reasons, and words of the solver's it does not read.
        {"A count of 0 has no logarithm; fit plain squares instead.",
         "A count of 0 has no logarithm; fit plain squares instead."},
        {"Maximum solver time reached", "Maximum solver time reached."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fitVerdictText(c.verdict).toStdString(), c.said) << c.verdict;
}

} // namespace
