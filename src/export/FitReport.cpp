#include "export/FitReport.h"

#include "export/FigureText.h"
#include "platform/Numbers.h"

#include <cmath>

namespace {

std::string numberText(double value) {
    return textOrDash(std::isfinite(value) ? platform::shortestText(value) : std::string());
}

std::string valueText(const FittedValue& fitted) {
    return numberText(fitted.value) + " \u00b1 " + numberText(fitted.standardError);
}

} // namespace

std::string fitReport(const FitResult& fit) {
    std::string report;
    const auto line = [&report](const char* key, const std::string& value) {
        report += std::string(key) + ": " + value + "\n";
    };
    line("a", valueText(fit.rabbitGrowth));
    line("b", valueText(fit.predation));
    line("c", valueText(fit.foxGain));
    line("d", valueText(fit.foxDeath));
    line("start rabbits", valueText(fit.startRabbits));
    line("start foxes", valueText(fit.startFoxes));
    line("sum of squares", numberText(fit.sumOfSquares));
    line("r2 rabbits", numberText(fit.rSquaredRabbits));
    line("r2 foxes", numberText(fit.rSquaredFoxes));
    line("iterations", platform::intToText(fit.iterations));
    line("converged", fit.converged ? "yes" : "no");
    line("verdict", fit.verdict);
    return report;
}
