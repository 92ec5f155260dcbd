/*
 * Supplies one predator-prey model as a compile-time bundle: its named defaults, its rates in a
 * chosen number type, and its resting point in closed form. ratesOf() turns a flat list of values
 * into the rates an integration method evaluates.
 */
#pragma once

#include "simulation/ModelKind.h"
#include "simulation/Rates.h"
#include "simulation/models/BaseRates.h"

// Lotka–Volterra whose rabbits crowd each other towards a carrying capacity K:
// dR/dt = a·R·(1 − R/K) − b·R·F, dF/dt = c·R·F − d·F.
struct LogisticPrey {
    static constexpr Model Id = Model::LogisticPrey;
    static constexpr std::string_view Name = "logistic-prey";
    static constexpr std::string_view Equations[2] = {"dR/dt = a·R·(1 − R/K) − b·R·F",
                                                      "dF/dt = c·R·F − d·F"};
    static constexpr ParameterEntry Parameters[] = {
        {"a", base_rates::RabbitGrowth}, {"b", base_rates::Predation}, {"c", base_rates::FoxGain},
        {"d", base_rates::FoxDeath},     {"K", 300000, true},
    };

    template <typename T> struct Rates {
        typename KeptDouble<T>::type a, b, c, d, capacity;

        PairOf<T> operator()(const T& rabbits, const T& foxes) const {
            const T eaten = b * rabbits * foxes;
            return {a * rabbits * (T(1) - rabbits / capacity) - eaten,
                    c * rabbits * foxes - d * foxes};
        }
    };
    template <typename T> static Rates<T> ratesOf(const ParameterValues& v) {
        using Kept = typename KeptDouble<T>::type;
        // Values are taken by position, so this order must match both Parameters and the fields of
        // Rates.
        return {Kept(v[0]), Kept(v[1]), Kept(v[2]), Kept(v[3]), Kept(v[4])};
    }

    // R* = d / c, F* = (a / b)·(1 − R*/K).
    static std::array<long double, 2> equilibrium(const ParameterValues& v) {
        using L = long double;
        // With the defaults, R* = 0.00075 / (0.1 / 90000 / 200) = 135000 and F* = 120 * (1 -
        // 135000 / 300000) = 66. A K below R* makes F* negative.
        const L rabbits = L(v[3]) / v[2];
        return {rabbits, L(v[0]) / v[1] * (1 - rabbits / v[4])};
    }
};
