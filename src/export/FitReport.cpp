/*
 * Turns a fit into "key: value" lines of plain text, sending its measured and fitted numbers
 * through one helper so that an undefined one shows as a dash.
 */
#include "export/FitReport.h"

#include "export/FigureText.h"
#include "platform/Numbers.h"
#include "simulation/Models.h"

#include <cmath>

std::string fitNumberText(double value) {
    // A NaN or an infinity becomes the empty string, which textOrDash then turns into the dash.
    return textOrDash(std::isfinite(value) ? platform::shortestText(value) : std::string());
}

std::string fittedValueText(const FittedValue& fitted) {
    return fitNumberText(fitted.value) + " \u00b1 " + fitNumberText(fitted.standardError);
}

std::string fitReport(const FitResult& fit) {
    std::string report;
    const auto line = [&report](const char* key, const std::string& value) {
        report += std::string(key) + ": " + value + "\n";
    };
    // Coefficients are matched to symbols by position alone, so fit.coefficients must follow the
    // order of the model's parameters and hold at least as many values.
    const auto parameters = entryOf(fit.model).parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        line(std::string(parameters[i].symbol).c_str(), fittedValueText(fit.coefficients[i]));
    line("start rabbits", fittedValueText(fit.startRabbits));
    line("start foxes", fittedValueText(fit.startFoxes));
    line("sum of squares", fitNumberText(fit.sumOfSquares));
    line("r2 rabbits", fitNumberText(fit.rSquaredRabbits));
    line("r2 foxes", fitNumberText(fit.rSquaredFoxes));
    line("iterations", platform::intToText(fit.iterations));
    line("converged", fit.converged ? "yes" : "no");
    line("verdict", fit.verdict);
    return report;
}
