#pragma once

#include "analysis/DataSeries.h"
#include "simulation/DormandPrince.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// How far a model lies from a series' counts, for every count the series has: the model's
// rates integrated from the series' first time to each later one by the adaptive method,
// from the start values. Written for every number type, so that the solver differentiates
// it exactly.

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

    // The residuals of the model's rates from the start values: for each point in time, the
    // rabbits' then the foxes', where counted. False where the model cannot be followed to
    // the last time, or leaves the values the scale can take.
    template <typename T, typename Rates>
    bool operator()(const Rates& rates, PairOf<T> state, T* residuals) const {
        DormandPrince<T, Rates> integrator(rates, Tolerance, MostStepsPerSpan);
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
    // The most internal steps between two points in time. A step the solver tries can take
    // a model where its rates change so fast that the integrator would crawl for seconds;
    // there the model counts as not followed, and the solver tries a shorter step. The
    // models' own orbits between two counts take a few hundred.
    static constexpr std::int64_t MostStepsPerSpan = 10000;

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
