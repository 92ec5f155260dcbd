#pragma once

#include "simulation/PopulationLog.h"

// The model the program runs: dR/dt = a·R − b·R·F, dF/dt = c·R·F − d·F for R rabbits and F
// foxes, advanced in steps of a width by an integration method. One value holds all of it,
// so that a run is made from parameters and start values alone.

// a, b, c and d, per time unit.
struct Coefficients {
    double rabbitGrowth = 0; // a: how fast rabbits multiply without foxes
    double predation = 0;    // b: rabbits eaten per rabbit and fox
    double foxGain = 0;      // c: foxes born per rabbit eaten and fox
    double foxDeath = 0;     // d: how fast foxes die without rabbits

    bool operator==(const Coefficients&) const = default;
};

enum class Method { Euler };

struct ModelParameters {
    Coefficients coefficients;
    // Time units between two logged states.
    double step = 5;
    Method method = Method::Euler;

    bool operator==(const ModelParameters&) const = default;
};

// The program's own system: base rates of 6 rabbit births, 10 rabbits eaten, 0.1 fox births
// and 0.15 fox deaths per time unit at the default start of 90000 rabbits and 200 foxes,
// divided out to coefficients in extended precision; explicit Euler steps of 5.
ModelParameters defaultParameters();

// The start values a run begins from when nobody chose others, and the largest the window
// takes.
inline constexpr PhasePoint DefaultStart{90000, 200};
inline constexpr int MaxStartRabbits = 900000;
inline constexpr int MaxStartFoxes = 2000;
