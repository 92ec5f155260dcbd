// The fit's printed report names every parameter of the fitted model by its symbol, in the
// model's order, before the start values.
#include "export/FitReport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Each line is cut at its first colon, so "d: 4.5 ± 0.25" gives "d". A line without a colon comes
// back whole and a blank one as an empty key.
std::vector<std::string> keysOf(const std::string& report) {
    std::vector<std::string> keys;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);)
        keys.push_back(line.substr(0, line.find(':')));
    return keys;
}

TEST(FitReport, ListsTheFittedModelsParametersInItsOrder) {
    // These keys follow the parameters whichever model was fitted.
    const std::vector<std::string> rest = {"start rabbits", "start foxes", "sum of squares",
                                           "r2 rabbits",    "r2 foxes",    "iterations",
                                           "converged",     "verdict"};
    const struct {
        Model model;
        std::vector<std::string> symbols;
        const char* lastParameter; // its line, each value 1.5, 2.5, ... in turn
    } cases[] = {
        {Model::LotkaVolterra, {"a", "b", "c", "d"}, "d: 4.5 \u00b1 0.25\n"},
        {Model::BeddingtonDeAngelis, {"a", "b", "c", "d", "K", "h", "i"}, "i: 7.5 \u00b1 0.25\n"},
        {Model::LeslieGower, {"a", "b", "K", "h", "s", "q"}, "q: 6.5 \u00b1 0.25\n"},
    };
    for (const auto& c : cases) {
        FitResult fit;
        fit.model = c.model;
        // The values differ by position, so a seventh parameter must print 1.5 + 6 = 7.5.
        for (std::size_t i = 0; i < c.symbols.size(); ++i)
            fit.coefficients[i] = {1.5 + double(i), 0.25};
        // Comparing whole vectors fails on a missing, extra or misplaced key alike.
        std::vector<std::string> expected = c.symbols;
        expected.insert(expected.end(), rest.begin(), rest.end());
        const std::string report = fitReport(fit);
        EXPECT_EQ(keysOf(report), expected) << report;
        // The keys say nothing of the values; this ties the last symbol to its own coefficient and
        // error.
        EXPECT_NE(report.find(c.lastParameter), std::string::npos) << report;
    }
}

} // namespace
