#pragma once

// The program's own base rates at its default start of 90000 rabbits and 200 foxes: 6 rabbit
// births, 10 rabbits eaten, 0.1 fox births and 0.15 fox deaths per time unit, divided out to
// coefficients in extended precision. Every model that has a, b, c or d takes them from here.
namespace base_rates {

using L = long double;
inline constexpr L Rabbits = 90000;
inline constexpr L Foxes = 200;

inline constexpr double RabbitGrowth = double(L(6.0) / Rabbits);
inline constexpr double Predation = double(L(10.0) / Rabbits / Foxes);
inline constexpr double FoxGain = double(L(0.1) / Rabbits / Foxes);
inline constexpr double FoxDeath = double(L(0.15) / Foxes);

} // namespace base_rates
