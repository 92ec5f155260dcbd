/*
 * Turns a logged run into display text: the figures for the phase plane and a plain summary.
 * phasePlaneFigures() first looks for a reason why the run has no orbit. If there is one, drift
 * and measured period both carry that reason instead of a value; otherwise they are worked out
 * from the log. The small-oscillation period needs just the coefficients, so it is filled in
 * either way. runSummary() builds on the same figures and adds the current state and the
 * equilibrium.
 */
#include "simulation/PhasePlaneFigures.h"

#include "platform/Numbers.h"
#include "simulation/ConservedQuantity.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

const char* const EmDash = "\u2014";

// The empty value is what makes defined() false, so text() falls back to the dash.
Figure undefined(std::string reason) {
    return {{}, std::move(reason)};
}

std::string roundedText(long double value) {
    return platform::intToText(platform::Round(value));
}

// Why the run has no orbit to measure, if it has none.
std::optional<std::string> whyNoOrbit(const Population& population) {
    // The bound is inclusive because StepCount is the index of the newest record; a run of 0 steps
    // still has record 0 to check.
    for (int i = 0; i <= population.StepCount; ++i) {
        const PopulationRecord& record = population.PopulationLog[std::size_t(i)];
        // Written so that a value that is no number at all counts as well.
        if (!(record.rabbits > 0))
            return "rabbits at or below zero";
        if (!(record.foxes > 0))
            return "foxes at or below zero";
    }
    // Without this check drift() would divide by an orbit size at or next to zero.
    if (startsAtEquilibrium(population))
        return "start at the equilibrium";
    return std::nullopt;
}

// "+3.87 %": hundredths of a percent, rounded half to even; a drift that rounds to zero
// shows as "+0.00 %".
std::string percentText(long double ratio) {
    const std::int64_t hundredths = platform::Round(ratio * 10000);
    const std::int64_t magnitude = hundredths < 0 ? -hundredths : hundredths;
    const std::int64_t fraction = magnitude % 100;
    // The sign is written apart because the whole part can lose it: a ratio of -0.005 gives -50
    // hundredths, whose whole part is 0, and the text is "-0.50 %".
    std::string text(1, hundredths < 0 ? '-' : '+');
    text += platform::intToText(magnitude / 100);
    // 305 hundredths split into 3 and 5 and must read 3.05, not 3.5.
    text += fraction < 10 ? ".0" : ".";
    text += platform::intToText(fraction);
    text += " %";
    return text;
}

// Call this after whyNoOrbit() has found nothing: orbitSize() takes the logarithm of both
// populations.
Figure drift(const Population& population) {
    const PopulationRecord& start = population.PopulationLog[0];
    const PopulationRecord& newest = population.PopulationLog[std::size_t(population.StepCount)];
    const long double startSize = orbitSize(population, {start.rabbits, start.foxes});
    const long double newestSize = orbitSize(population, {newest.rabbits, newest.foxes});
    return {percentText(newestSize / startSize - 1), {}};
}

// A record i with 1 ≤ i < StepCount is a rabbit peak when R[i] > R[i−1] and R[i] ≥ R[i+1].
Figure measuredPeriod(const Population& population) {
    const PopulationLog& log = population.PopulationLog;
    std::vector<double> peakTimes;
    // Record 0 and the newest record lack a neighbour on one side, so neither is tested.
    for (int i = 1; i < population.StepCount; ++i) {
        const double rabbits = log[std::size_t(i)].rabbits;
        // The left comparison is strict and the right one is not, so a flat top counts once: 5, 7,
        // 7, 4 has its peak at the first 7.
        if (rabbits > log[std::size_t(i - 1)].rabbits && rabbits >= log[std::size_t(i + 1)].rabbits)
            peakTimes.push_back(log[std::size_t(i)].time);
    }
    if (peakTimes.size() < 2)
        return undefined("fewer than two peaks");
    return {
        roundedText(static_cast<long double>(peakTimes.back()) - peakTimes[peakTimes.size() - 2]),
        {}};
}

// With the default start, a = 6 / 90000 and d = 0.15 / 200, so a·d = 5e-8 and the period rounds to
// 28099.
Figure smallOscillationPeriod(const Population& population) {
    using L = long double;
    return {roundedText(2 * std::numbers::pi_v<L> /
                        std::sqrt(L(population.RabbitGrowthCoef) * population.FoxDeathCoef)),
            {}};
}

} // namespace

std::string Figure::text() const {
    return defined() ? value : EmDash;
}

PhasePlaneFigures phasePlaneFigures(const Population& population) {
    PhasePlaneFigures figures;
    if (const auto reason = whyNoOrbit(population)) {
        figures.drift = undefined(*reason);
        figures.measuredPeriod = undefined(*reason);
    } else {
        figures.drift = drift(population);
        figures.measuredPeriod = measuredPeriod(population);
    }
    figures.smallOscillationPeriod = smallOscillationPeriod(population);
    return figures;
}

std::string runSummary(const Population& population) {
    const PhasePlaneFigures figures = phasePlaneFigures(population);
    const PhasePoint rest = equilibrium(population);
    std::string summary;
    const auto line = [&summary](const char* key, const std::string& value) {
        summary += std::string(key) + ": " + value + "\n";
    };
    line("steps", platform::intToText(population.StepCount));
    line("time", roundedText(population.ElapsedTime));
    line("rabbits", roundedText(population.CurrentRabbits));
    line("foxes", roundedText(population.CurrentFoxes));
    line("equilibrium rabbits", roundedText(rest.rabbits));
    line("equilibrium foxes", roundedText(rest.foxes));
    // An undefined figure prints as the dash; its reason does not appear in the summary.
    line("small-oscillation period", figures.smallOscillationPeriod.text());
    line("measured period", figures.measuredPeriod.text());
    line("drift", figures.drift.text());
    return summary;
}
