#pragma once

#include "simulation/ModelParameters.h"

// The model's rate function, written once for every number type a run or a fit evaluates
// it in: long double for runs, the fit's differentiating numbers for the fit.

// How a double given to arithmetic in T is kept: for long double, as the double itself,
// which extended-precision arithmetic reads exactly and from 8 bytes faster than from 10;
// for other number types, as T.
template <typename T> struct KeptDouble { using type = T; };
template <> struct KeptDouble<long double> { using type = double; };

// The coefficients: in T, or kept as the doubles they are given as.
template <typename T> struct CoefficientsOf { typename KeptDouble<T>::type a, b, c, d; };

// The coefficients in the number type T.
template <typename T> CoefficientsOf<T> coefficientsAs(const Coefficients& k) {
    using Kept = typename KeptDouble<T>::type;
    return {Kept(k.rabbitGrowth), Kept(k.predation), Kept(k.foxGain), Kept(k.foxDeath)};
}

// A state, or a rate of change of one, in T.
template <typename T> struct PairOf { T rabbits, foxes; };

// dR/dt = a·R − (b·R)·F and dF/dt = (c·R)·F − d·F, each product formed in this order.
template <typename T>
PairOf<T> rates(const CoefficientsOf<T>& k, const T& rabbits, const T& foxes) {
    return {k.a * rabbits - (k.b * rabbits) * foxes, (k.c * rabbits) * foxes - k.d * foxes};
}
