#pragma once

#include "analysis/DataSeries.h"
#include "analysis/FirstGuess.h"
#include "analysis/FitResiduals.h"

#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

// A model fitted to a series by nonlinear least squares: its parameters and the start
// values, those not held, chosen so that the model, integrated by the adaptive Dormand–Prince
// method at a relative tolerance of 1e-10 from the series' first time (time 0) to each
// later one, comes closest to every count. Whatever method the user's runs take, the fit
// follows the true system.
//
// The solver (Levenberg–Marquardt) works on the logarithms of the values, which keeps each
// above zero, but on h and i themselves, bounded below by 0 (FitNesting.h); its derivatives
// are exact by automatic differentiation through the integrator. It starts from the model's
// first guess (FirstGuess.h) and, for a model with another nested in it, also from that
// one's fitted optimum, and keeps the start that ends with the least sum of squares. The
// solver lives in a library of its own, loaded at the first fit (FitLibrary.h).

struct FitProgress {
    int iteration = 0;
    double sumOfSquares = 0;
};

struct FitOptions {
    FitScale scale = FitScale::Logarithms;
    // The start values held at the first point's counts instead of fitted; that point needs
    // both counts.
    bool fixedStart = false;
    // Called after each of the solver's iterations, on the fitting thread; returning false
    // stops the fit, which then has not converged.
    std::function<bool(const FitProgress&)> progress;
    // The model fitted, with the values its held parameters keep, and the start values the
    // held ones keep.
    Coefficients model{};
    PhasePoint start{};
    // Which of the model's parameters, at their places in its table, and which start values
    // stay at the values above instead of being fitted. fixedStart holds both start values
    // at the first counts instead.
    std::array<bool, MostParameters> heldParameters{};
    bool heldRabbits = false;
    bool heldFoxes = false;
};

// A fitted value and its standard error: from the solver's covariance of the logarithms,
// scaled by the residuals' variance (sum of squares / (counts − values fitted)) and carried
// to the value itself to first order. The error is not a number where the data do not
// determine it; it is 0 for a value held fixed.
struct FittedValue {
    double value = std::numeric_limits<double>::quiet_NaN();
    double standardError = std::numeric_limits<double>::quiet_NaN();
};

struct FitResult {
    // How it was asked for.
    FitScale scale = FitScale::Logarithms;
    bool fixedStart = false;
    Model model = Model::LotkaVolterra;
    // Each of the model's parameters, at its place in the model's table.
    std::array<FittedValue, MostParameters> coefficients;
    FittedValue startRabbits, startFoxes;
    // Of the residuals, on the fitted scale.
    double sumOfSquares = std::numeric_limits<double>::quiet_NaN();
    // 1 − (residual sum of squares) / (sum of squares about the series' mean), each series on
    // the fitted scale: of the logarithms of the counts by default.
    double rSquaredRabbits = std::numeric_limits<double>::quiet_NaN();
    double rSquaredFoxes = std::numeric_limits<double>::quiet_NaN();
    int iterations = 0;
    // Whether the solver reached its tolerances; a fit that has not is for showing only.
    bool converged = false;
    // The solver's own words on how it ended, or why the fit could not begin.
    std::string verdict;

    // A parameter's by its symbol; nothing for a symbol the model does not have.
    FittedValue* parameter(std::string_view symbol);
    const FittedValue* parameter(std::string_view symbol) const;
    // A role's, in a model that has it (std::logic_error otherwise).
    FittedValue& coefficient(Coefficient which);
    const FittedValue& coefficient(Coefficient which) const;
    ModelValues values() const;
};

// A fit whose library cannot be loaded has not converged, and its verdict gives the loader's
// words.
FitResult fitModel(const DataSeries& series, const FitOptions& options = {});
