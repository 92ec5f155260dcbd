#pragma once

#include "analysis/FitResiduals.h"
#include "simulation/Models.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

// What the solver moves, and how its numbers become the model's values: each free parameter
// by its logarithm or by itself (fittedByLogarithm), the start values by their logarithms.
// A held parameter is not moved and enters the model exactly as it was given, whatever its
// coordinate holds; a held start value is its logarithm held still, as the fit has always
// held the first counts, and is given back as it was given.
struct FitCoordinates {
    std::size_t parameterCount = 0;
    std::array<bool, MostParameters> byLogarithm{};
    std::array<bool, MostParameters> held{};
    ParameterValues heldValues{};
    std::array<bool, 2> startHeld{};
    std::array<double, 2> heldStart{};

    // The model's value from the solver's coordinate, or the start value's.
    template <typename T> T parameter(const T* x, std::size_t i) const {
        using std::exp;
        if (held[i])
            return T(heldValues[i]);
        return byLogarithm[i] ? exp(x[i]) : x[i];
    }
    template <typename T> T start(const T* x, std::size_t i) const {
        using std::exp;
        return exp(x[i]);
    }
};

// The residuals of model M at the solver's coordinates.
template <typename M> class FitCost {
public:
    static constexpr std::size_t ParameterCount = std::size(M::Parameters);

    FitCost(const FitResiduals& residuals, const FitCoordinates& coordinates)
        : residuals_(residuals), coordinates_(coordinates) {}

    template <typename T> bool operator()(const T* parameters, const T* start, T* residuals) const {
        return residuals_(ratesAt(parameters, std::make_index_sequence<ParameterCount>()),
                          PairOf<T>{coordinates_.start(start, 0), coordinates_.start(start, 1)},
                          residuals);
    }

private:
    template <typename T, std::size_t... I>
    RatesOf<M, T> ratesAt(const T* parameters, std::index_sequence<I...>) const {
        return {coordinates_.parameter(parameters, I)...};
    }

    const FitResiduals& residuals_;
    FitCoordinates coordinates_;
};
