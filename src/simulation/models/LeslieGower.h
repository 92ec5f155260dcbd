#pragma once

#include "simulation/ModelKind.h"
#include "simulation/Rates.h"
#include "simulation/models/BaseRates.h"

#include <cmath>

// Foxes that grow at their own rate s towards as many as the rabbits feed, q rabbits each
// (Leslie–Gower, or Holling–Tanner): dR/dt = a·R·(1 − R/K) − b·R·F/(1 + b·h·R),
// dF/dt = s·F·(1 − q·F/R). It divides by the rabbits: a run that reaches none has left the
// range.
struct LeslieGower {
    static constexpr Model Id = Model::LeslieGower;
    static constexpr std::string_view Name = "leslie-gower";
    // Its foxes' rate divides by the rabbits: a state without any is out of its range.
    static constexpr bool DividesByRabbits = true;
    static constexpr std::string_view Equations[2] = {"dR/dt = a·R·(1 − R/K) − b·R·F/(1 + b·h·R)",
                                                      "dF/dt = s·F·(1 − q·F/R)"};
    static constexpr ParameterEntry Parameters[] = {
        {"a", base_rates::RabbitGrowth},
        {"b", base_rates::Predation},
        {"K", 850000, true},
        {"h", 5},
        {"s", 0.0001},
        {"q", 1000, true},
    };

    template <typename T> struct Rates {
        typename KeptDouble<T>::type a, b, capacity, handling, foxGrowth, need;

        PairOf<T> operator()(const T& rabbits, const T& foxes) const {
            const T eaten = b * rabbits * foxes / (T(1) + b * handling * rabbits);
            return {a * rabbits * (T(1) - rabbits / capacity) - eaten,
                    foxGrowth * foxes * (T(1) - need * foxes / rabbits)};
        }
    };
    template <typename T> static Rates<T> ratesOf(const ParameterValues& v) {
        using Kept = typename KeptDouble<T>::type;
        return {Kept(v[0]), Kept(v[1]), Kept(v[2]), Kept(v[3]), Kept(v[4]), Kept(v[5])};
    }

    // F* = R*/q, and a·(1 − R/K)·(1 + b·h·R) = b·R/q: the quadratic
    // (a·b·h/K)·R² − (a·b·h − a/K − b/q)·R − a = 0, its positive root taken in the form that
    // stays exact for h = 0.
    static std::array<long double, 2> equilibrium(const ParameterValues& v) {
        using L = long double;
        const L a = v[0], b = v[1], capacity = v[2], h = v[3], need = v[5];
        const L quadratic = a * b * h / capacity;
        const L linear = a * b * h - a / capacity - b / need;
        const L rabbits = 2 * a / (std::sqrt(linear * linear + 4 * quadratic * a) - linear);
        return {rabbits, rabbits / need};
    }
};
