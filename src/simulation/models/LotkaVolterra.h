#pragma once

#include "simulation/ModelKind.h"
#include "simulation/Rates.h"
#include "simulation/models/BaseRates.h"

// The program's own model: dR/dt = a·R − b·R·F, dF/dt = c·R·F − d·F. The one model with a
// conserved quantity and closed orbits (ConservedQuantity.h).
struct LotkaVolterra {
    static constexpr Model Id = Model::LotkaVolterra;
    static constexpr std::string_view Name = "lotka-volterra";
    static constexpr std::string_view Equations[2] = {"dR/dt = a·R − b·R·F", "dF/dt = c·R·F − d·F"};
    static constexpr ParameterEntry Parameters[] = {
        {"a", base_rates::RabbitGrowth},
        {"b", base_rates::Predation},
        {"c", base_rates::FoxGain},
        {"d", base_rates::FoxDeath},
    };

    // dR/dt = a·R − (b·R)·F and dF/dt = (c·R)·F − d·F, each product formed in this order.
    template <typename T> struct Rates {
        typename KeptDouble<T>::type a, b, c, d;

        PairOf<T> operator()(const T& rabbits, const T& foxes) const {
            return {a * rabbits - (b * rabbits) * foxes, (c * rabbits) * foxes - d * foxes};
        }
    };
    template <typename T> static Rates<T> ratesOf(const ParameterValues& v) {
        using Kept = typename KeptDouble<T>::type;
        return {Kept(v[0]), Kept(v[1]), Kept(v[2]), Kept(v[3])};
    }

    // R* = d / c, F* = a / b.
    static std::array<long double, 2> equilibrium(const ParameterValues& v) {
        using L = long double;
        return {L(v[3]) / v[2], L(v[0]) / v[1]};
    }
};

// Lotka–Volterra's rates in T: what the fit and the true orbit's figures integrate.
template <typename T> using CoefficientsOf = LotkaVolterra::Rates<T>;
