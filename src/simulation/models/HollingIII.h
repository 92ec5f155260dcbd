#pragma once

#include "simulation/ModelKind.h"
#include "simulation/Rates.h"
#include "simulation/models/BaseRates.h"

#include <cmath>
#include <limits>

// Foxes that hunt rabbits the more keenly the more of them there are (Holling's type III,
// S-shaped response): dR/dt = a·R·(1 − R/K) − b·R²·F/(1 + b·h·R²),
// dF/dt = c·R²·F/(1 + b·h·R²) − d·F. Its b and c count rabbits squared, so the base rates
// are divided out by the default rabbits twice.
struct HollingIII {
    static constexpr Model Id = Model::HollingIII;
    static constexpr std::string_view Name = "holling-iii";
    static constexpr std::string_view Equations[2] = {"dR/dt = a·R·(1 − R/K) − b·R²·F/(1 + b·h·R²)",
                                                      "dF/dt = c·R²·F/(1 + b·h·R²) − d·F"};
    static constexpr ParameterEntry Parameters[] = {
        {"a", base_rates::RabbitGrowth},
        {"b", double(base_rates::L(10.0) / base_rates::Rabbits / base_rates::Rabbits /
                     base_rates::Foxes)},
        {"c", double(base_rates::L(0.1) / base_rates::Rabbits / base_rates::Rabbits /
                     base_rates::Foxes)},
        {"d", base_rates::FoxDeath},
        {"K", 850000, true},
        {"h", 5},
    };

    template <typename T> struct Rates {
        typename KeptDouble<T>::type a, b, c, d, capacity, handling;

        PairOf<T> operator()(const T& rabbits, const T& foxes) const {
            const T squared = rabbits * rabbits;
            const T met = squared * foxes / (T(1) + b * handling * squared);
            return {a * rabbits * (T(1) - rabbits / capacity) - b * met, c * met - d * foxes};
        }
    };
    template <typename T> static Rates<T> ratesOf(const ParameterValues& v) {
        using Kept = typename KeptDouble<T>::type;
        return {Kept(v[0]), Kept(v[1]), Kept(v[2]), Kept(v[3]), Kept(v[4]), Kept(v[5])};
    }

    // R* = √(d / (c − d·b·h)), none unless c > d·b·h; F* = (a / (b·R*))·(1 − R*/K)·(1 + b·h·R*²).
    static std::array<long double, 2> equilibrium(const ParameterValues& v) {
        using L = long double;
        const L net = L(v[2]) - L(v[3]) * v[1] * v[5];
        if (!(net > 0))
            return {std::numeric_limits<L>::quiet_NaN(), std::numeric_limits<L>::quiet_NaN()};
        const L rabbits = std::sqrt(v[3] / net);
        return {rabbits, L(v[0]) / (v[1] * rabbits) * (1 - rabbits / v[4]) *
                             (1 + L(v[1]) * v[5] * rabbits * rabbits)};
    }
};
