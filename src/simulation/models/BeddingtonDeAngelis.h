#pragma once

#include "simulation/ModelKind.h"
#include "simulation/Rates.h"
#include "simulation/models/BaseRates.h"

#include <cmath>

// Rosenzweig–MacArthur with foxes that get in each other's way, by an interference i:
// dR/dt = a·R·(1 − R/K) − b·R·F/(1 + b·h·R + i·F), dF/dt = c·R·F/(1 + b·h·R + i·F) − d·F.
struct BeddingtonDeAngelis {
    static constexpr Model Id = Model::BeddingtonDeAngelis;
    static constexpr std::string_view Name = "beddington-deangelis";
    static constexpr std::string_view Equations[2] = {
        "dR/dt = a·R·(1 − R/K) − b·R·F/(1 + b·h·R + i·F)", "dF/dt = c·R·F/(1 + b·h·R + i·F) − d·F"};
    static constexpr ParameterEntry Parameters[] = {
        {"a", base_rates::RabbitGrowth},
        {"b", base_rates::Predation},
        {"c", base_rates::FoxGain},
        {"d", base_rates::FoxDeath},
        {"K", 850000, true},
        {"h", 5},
        {"i", 0.001},
    };

    template <typename T> struct Rates {
        typename KeptDouble<T>::type a, b, c, d, capacity, handling, interference;

        PairOf<T> operator()(const T& rabbits, const T& foxes) const {
            const T met = rabbits * foxes / (T(1) + b * handling * rabbits + interference * foxes);
            return {a * rabbits * (T(1) - rabbits / capacity) - b * met, c * met - d * foxes};
        }
    };
    template <typename T> static Rates<T> ratesOf(const ParameterValues& v) {
        using Kept = typename KeptDouble<T>::type;
        return {Kept(v[0]), Kept(v[1]), Kept(v[2]), Kept(v[3]), Kept(v[4]), Kept(v[5]), Kept(v[6])};
    }

    // On the foxes' nullcline 1 + b·h·R + i·F = c·R/d, so the rabbits' gives
    // F = a·c·R·(1 − R/K)/(b·d), and with F = ((c − d·b·h)·R − d)/(d·i) the quadratic
    // (i·a·c/K)·R² − (i·a·c − b·(c − d·b·h))·R − b·d = 0, whose one positive root is taken in
    // the form that stays exact for i = 0 (Rosenzweig–MacArthur's R* = d / (c − d·b·h)).
    static std::array<long double, 2> equilibrium(const ParameterValues& v) {
        using L = long double;
        const L a = v[0], b = v[1], c = v[2], d = v[3], capacity = v[4], h = v[5], i = v[6];
        const L quadratic = i * a * c / capacity;
        const L linear = i * a * c - b * (c - d * b * h);
        const L rabbits = 2 * b * d / (std::sqrt(linear * linear + 4 * quadratic * b * d) - linear);
        return {rabbits, a * c * rabbits * (1 - rabbits / capacity) / (b * d)};
    }
};
