#pragma once

#include "simulation/Population.h"

#include <string>

// The three figures the phase plane shows of a run, and the run's summary.

// A figure as text, or, where the run does not define it, no value and the reason.
struct Figure {
    std::string value;
    std::string reason;

    bool defined() const { return !value.empty(); }
    // The value, or an em dash (in UTF-8) for an undefined figure.
    std::string text() const;
};

struct PhasePlaneFigures {
    // How much the orbit grew over the run: E(newest) / E(record 0) − 1, in percent with a
    // sign and two decimals, "+3.87 %".
    Figure drift;
    // The time between the run's last two rabbit peaks.
    Figure measuredPeriod;
    // The period of the true system's small orbits, 2π / √(a·d), rounded.
    Figure smallOscillationPeriod;
};

// The figures of the run in the log, records 0 to StepCount. Drift and measured period are
// undefined for a run in which a population is at or below zero anywhere, and for a start at
// the equilibrium; the measured period also for fewer than two peaks.
PhasePlaneFigures phasePlaneFigures(const Population& population);

// One "key: value" line each for steps, time, rabbits, foxes, the equilibrium, both periods
// and the drift, the populations rounded as the read-outs show them.
std::string runSummary(const Population& population);
