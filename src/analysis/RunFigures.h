#pragma once

#include "simulation/ModelParameters.h"
#include "simulation/PopulationLog.h"

#include <optional>
#include <span>
#include <string>

// The figures the phase plane shows of a run: how far Euler's orbit drifted from the true
// one, and the periods.

// A figure's value, or, where the run does not define it, the reason.
struct RunFigure {
    std::optional<long double> value;
    std::string reason;
};

struct RunFigures {
    // How much the orbit grew over the run: E(newest) / E(record 0) − 1.
    RunFigure drift;
    // The time between the run's last two rabbit peaks, in time units.
    RunFigure measuredPeriod;
};

// The figures of a run's records 0 to newest. Drift is undefined for a model without closed
// orbits (any but Lotka–Volterra, or one with a coefficient of zero); in Lotka–Volterra
// drift and measured period are undefined for a run in which a population is at or below
// zero anywhere, and for a start at the equilibrium; the measured period in any model for
// fewer than two peaks.
RunFigures runFigures(const Coefficients& k, std::span<const PopulationRecord> records);

// The period of the true system's small orbits around the equilibrium, 2π / √(a·d);
// undefined for a system without closed orbits.
RunFigure smallOscillationPeriod(const Coefficients& k);
