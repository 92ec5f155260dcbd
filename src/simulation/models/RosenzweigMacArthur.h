#pragma once

#include "simulation/ModelKind.h"
#include "simulation/Rates.h"
#include "simulation/models/BaseRates.h"

#include <limits>

// Crowded rabbits and foxes that spend a handling time h on each rabbit caught (Holling's
// type II response): dR/dt = a·R·(1 − R/K) − b·R·F/(1 + b·h·R), dF/dt = c·R·F/(1 + b·h·R) − d·F.
struct RosenzweigMacArthur {
    static constexpr Model Id = Model::RosenzweigMacArthur;
    static constexpr std::string_view Name = "rosenzweig-macarthur";
    static constexpr std::string_view Equations[2] = {"dR/dt = a·R·(1 − R/K) − b·R·F/(1 + b·h·R)",
                                                      "dF/dt = c·R·F/(1 + b·h·R) − d·F"};
    static constexpr ParameterEntry Parameters[] = {
        {"a", base_rates::RabbitGrowth}, {"b", base_rates::Predation}, {"c", base_rates::FoxGain},
        {"d", base_rates::FoxDeath},     {"K", 850000, true},          {"h", 5},
    };

    template <typename T> struct Rates {
        typename KeptDouble<T>::type a, b, c, d, capacity, handling;

        PairOf<T> operator()(const T& rabbits, const T& foxes) const {
            const T met = rabbits * foxes / (T(1) + b * handling * rabbits);
            return {a * rabbits * (T(1) - rabbits / capacity) - b * met, c * met - d * foxes};
        }
    };
    template <typename T> static Rates<T> ratesOf(const ParameterValues& v) {
        using Kept = typename KeptDouble<T>::type;
        return {Kept(v[0]), Kept(v[1]), Kept(v[2]), Kept(v[3]), Kept(v[4]), Kept(v[5])};
    }

    // R* = d / (c − d·b·h), none unless c > d·b·h; F* = (a / b)·(1 − R*/K)·(1 + b·h·R*).
    static std::array<long double, 2> equilibrium(const ParameterValues& v) {
        using L = long double;
        const L net = L(v[2]) - L(v[3]) * v[1] * v[5];
        if (!(net > 0))
            return {std::numeric_limits<L>::quiet_NaN(), std::numeric_limits<L>::quiet_NaN()};
        const L rabbits = v[3] / net;
        return {rabbits, L(v[0]) / v[1] * (1 - rabbits / v[4]) * (1 + L(v[1]) * v[5] * rabbits)};
    }
};
