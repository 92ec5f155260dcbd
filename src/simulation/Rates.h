#pragma once

#include "simulation/ModelParameters.h"

// The model's rate function, written once for every number type a run or a fit evaluates
// it in: long double for runs, the fit's differentiating numbers for the fit.

template <typename T> struct CoefficientsOf { T a, b, c, d; };

// The coefficients in the number type T.
template <typename T> CoefficientsOf<T> coefficientsAs(const Coefficients& k) {
    return {T(k.rabbitGrowth), T(k.predation), T(k.foxGain), T(k.foxDeath)};
}

// A state, or a rate of change of one, in T.
template <typename T> struct PairOf { T rabbits, foxes; };

// dR/dt = a·R − (b·R)·F and dF/dt = (c·R)·F − d·F, each product formed in this order.
template <typename T>
PairOf<T> rates(const CoefficientsOf<T>& k, const T& rabbits, const T& foxes) {
    return {k.a * rabbits - (k.b * rabbits) * foxes, (k.c * rabbits) * foxes - k.d * foxes};
}
