/*
 * Works out a run's drift and measured period from its records, giving a reason in place of each
 * value that is undefined. Lotka–Volterra runs must first pass the check for an orbit; other
 * models skip it and get only a measured period. The small-oscillation period needs the
 * coefficients alone.
 */
#include "analysis/RunFigures.h"

#include "analysis/Phrase.h"

#include "analysis/ConservedQuantity.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

RunFigure undefined(std::string reason) {
    return {std::nullopt, std::move(reason)};
}

// Why the run has no orbit to measure, if it has none.
std::optional<std::string> whyNoOrbit(const Coefficients& k,
                                      std::span<const PopulationRecord> records) {
    if (!hasClosedOrbits(k))
        return whyNoClosedOrbits(k);
    for (const PopulationRecord& record : records) {
        // Written so that a value that is no number at all counts as well.
        if (!(record.rabbits > 0))
            return QT_TRANSLATE_NOOP("Phrase", "rabbits at or below zero");
        if (!(record.foxes > 0))
            return QT_TRANSLATE_NOOP("Phrase", "foxes at or below zero");
    }
    // Needs at least one record, as the loop above lets an empty span through.
    if (isEquilibrium(k, {records.front().rabbits, records.front().foxes}))
        return QT_TRANSLATE_NOOP("Phrase", "start at the equilibrium");
    return std::nullopt;
}

RunFigure drift(const Coefficients& k, std::span<const PopulationRecord> records) {
    const PopulationRecord& start = records.front();
    const PopulationRecord& newest = records.back();
    const long double startSize = orbitSize(k, {start.rabbits, start.foxes});
    const long double newestSize = orbitSize(k, {newest.rabbits, newest.foxes});
    // The ratio less one: a size growing from 2 to 2.1 gives a drift of 0.05.
    return {newestSize / startSize - 1, {}};
}

// A record i between the first and the newest is a rabbit peak when R[i] > R[i−1] and
// R[i] ≥ R[i+1].
RunFigure measuredPeriod(std::span<const PopulationRecord> records) {
    std::vector<double> peakTimes;
    // Adding to i rather than subtracting from the size keeps an empty span from wrapping round. A
    // flat top counts once, at its first record: rabbits 1, 3, 3, 2 peak only at the first 3.
    for (std::size_t i = 1; i + 1 < records.size(); ++i) {
        const double rabbits = records[i].rabbits;
        if (rabbits > records[i - 1].rabbits && rabbits >= records[i + 1].rabbits)
            peakTimes.push_back(records[i].time);
    }
    if (peakTimes.size() < 2)
        return undefined(QT_TRANSLATE_NOOP("Phrase", "fewer than two peaks"));
    return {static_cast<long double>(peakTimes.back()) - peakTimes[peakTimes.size() - 2], {}};
}

} // namespace

RunFigures runFigures(const Coefficients& k, std::span<const PopulationRecord> records) {
    if (k.model != Model::LotkaVolterra)
        return {undefined(whyNoClosedOrbits(k)), measuredPeriod(records)};
    // Checked before the drift, which divides by the starting orbit's size.
    if (const auto reason = whyNoOrbit(k, records))
        return {undefined(*reason), undefined(*reason)};
    return {drift(k, records), measuredPeriod(records)};
}

RunFigure smallOscillationPeriod(const Coefficients& k) {
    if (!hasClosedOrbits(k))
        return undefined(whyNoClosedOrbits(k));
    using L = long double;
    // The first factor is widened so that the product is taken in long double. Coefficients of 1
    // and 0.25 give 2π / 0.5, about 12.57.
    return {2 * std::numbers::pi_v<L> /
                std::sqrt(L(coefficient(k, Coefficient::RabbitGrowth)) *
                          coefficient(k, Coefficient::FoxDeath)),
            {}};
}
