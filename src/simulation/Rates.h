#pragma once

// What every model's rate function is written with, once for every number type a run or a
// fit evaluates it in: long double for runs, the fit's differentiating numbers for the fit.

// How a double given to arithmetic in T is kept: for long double, as the double itself,
// which extended-precision arithmetic reads exactly and from 8 bytes faster than from 10;
// for other number types, as T.
template <typename T> struct KeptDouble { using type = T; };
template <> struct KeptDouble<long double> { using type = double; };

// A state, or a rate of change of one, in T.
template <typename T> struct PairOf { T rabbits, foxes; };

// The rates of change at a state, of a model's rates with their parameters: any callable
// taking the rabbits and the foxes, as a stepper takes a system.
template <typename System, typename T>
PairOf<T> rates(const System& system, const T& rabbits, const T& foxes) {
    return system(rabbits, foxes);
}
