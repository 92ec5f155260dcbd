#pragma once

#include "analysis/DataSeries.h"
#include "simulation/DormandPrince.h"
#include "simulation/models/LotkaVolterra.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

// How far the model lies from a series' counts, for every count the series has: the model
// integrated from the series' first time to each later one by the adaptive method, from
// the start values, with the coefficients and start values taken as logarithms (so that
// any value the solver tries is above zero). Written for every number type, so that the
// solver differentiates it exactly.

enum class FitScale {
    Logarithms, // ln(model) − ln(count): every size of count weighs alike
    Plain,      // model − count
};

class FitResiduals {
public:
    // The series' counts on the scale; a logarithmic scale needs every count above zero.
    FitResiduals(const DataSeries& series, FitScale scale);

    std::size_t count() const { return counts_.size(); }
    // Every count on the scale, in the residuals' order, and whether each is the rabbits'.
    const std::vector<double>& counts() const { return counts_; }
    const std::vector<bool>& ofRabbits() const { return ofRabbits_; }

    // The residuals for ln a, ln b, ln c, ln d and ln R(0), ln F(0): for each point in time,
    // the rabbits' then the foxes', where counted. False where the model cannot be followed
    // to the last time, or leaves the values the scale can take.
    template <typename T>
    bool operator()(const T* logCoefficients, const T* logStart, T* residuals) const {
        using std::exp;
        const CoefficientsOf<T> k{exp(logCoefficients[0]), exp(logCoefficients[1]),
                                  exp(logCoefficients[2]), exp(logCoefficients[3])};
        PairOf<T> state{exp(logStart[0]), exp(logStart[1])};
        DormandPrince<T, CoefficientsOf<T>> integrator(k, Tolerance);
        T* out = residuals;
        for (const Target& target : targets_) {
            if (target.span > 0 && !integrator.advance(state, target.span))
                return false;
            for (const auto& [model, count] : {std::pair{&state.rabbits, &target.rabbits},
                                               std::pair{&state.foxes, &target.foxes}}) {
                if (!*count)
                    continue;
                if (!(plainValue(*model) > 0 && std::isfinite(plainValue(*model))))
                    return false;
                *out++ = onScale(*model) - T(**count);
            }
        }
        return true;
    }

    // The integrator's relative tolerance.
    static constexpr double Tolerance = 1e-10;

private:
    // One point in time: the time since the one before, and its counts on the scale.
    struct Target {
        double span;
        std::optional<double> rabbits;
        std::optional<double> foxes;
    };

    template <typename T> T onScale(const T& value) const {
        using std::log;
        return scale_ == FitScale::Logarithms ? log(value) : value;
    }

    FitScale scale_;
    std::vector<Target> targets_;
    std::vector<double> counts_;
    std::vector<bool> ofRabbits_;
};
