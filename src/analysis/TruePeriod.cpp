#include "analysis/TruePeriod.h"

#include "analysis/Phrase.h"

#include "analysis/ConservedQuantity.h"
#include "simulation/DormandPrince.h"
#include "simulation/Population.h"
#include "simulation/models/LotkaVolterra.h"

#include <cmath>
#include <numbers>

namespace {

using L = long double;

// Tight enough that a period of a few thousand internal steps comes out to 1e-9.
constexpr double Tolerance = 1e-12;
// Stretches of time in which the state turns by at most an eighth of a circle around the
// equilibrium, so that no turn is mistaken for its opposite.
constexpr int StretchesPerSmallPeriod = 256;
constexpr L LargestTurn = std::numbers::pi_v<L> / 4;
// Enough for any orbit: a stretch grows while the state turns slowly.
constexpr int MostStretches = 1 << 17;
constexpr int Bisections = 80;
constexpr L SmallestPopulation = 1e-300L;

// How far round the equilibrium a state lies, in the logarithms of the populations relative
// to it, where every orbit turns counterclockwise once per period.
L angleOf(const PairOf<L>& state, PhasePoint rest) {
    return std::atan2(std::log(state.foxes / rest.foxes), std::log(state.rabbits / rest.rabbits));
}

// Orbits far from the equilibrium pass populations like 1e-12000 near the axes, which no
// double holds: such an orbit is not followed to its return.
bool withinDoubles(const PairOf<L>& state) {
    const auto within = [](L population) {
        return population >= SmallestPopulation && population <= LargestPopulation;
    };
    return within(state.rabbits) && within(state.foxes);
}

// A change of angle brought into (−π, π].
L turnBetween(L from, L to) {
    L turn = to - from;
    while (turn > std::numbers::pi_v<L>)
        turn -= 2 * std::numbers::pi_v<L>;
    while (turn <= -std::numbers::pi_v<L>)
        turn += 2 * std::numbers::pi_v<L>;
    return turn;
}

class ReturnFinder {
public:
    ReturnFinder(const Coefficients& k, PhasePoint start)
        : k_(LotkaVolterra::ratesOf<L>(k.values)),
          rest_(equilibrium(k)), state_{start.rabbits, start.foxes},
          angle_(angleOf(state_, rest_)) {}

    // The time of the first return, or why the orbit cannot be followed to it. The
    // integrator goes on from stretch to stretch with the step size it found; a stretch
    // halves where the state turns too far and doubles where it barely turns, so that an
    // orbit that creeps along an axis for most of its period costs few stretches.
    RunFigure find(double stretch) {
        // No orbit takes less than the small-oscillation period: a stretch of an eighth of
        // it never goes once round, so a small turn is never a turn of a whole circle more.
        longest_ = stretch * StretchesPerSmallPeriod / 8;
        DormandPrince<L, CoefficientsOf<L>> integrator(k_, Tolerance);
        for (int i = 0; i < MostStretches; ++i) {
            PairOf<L> next = state_;
            DormandPrince<L, CoefficientsOf<L>> ahead = integrator;
            if (!ahead.advance(next, stretch) || !withinDoubles(next))
                return {std::nullopt,
                        QT_TRANSLATE_NOOP("Phrase", "its orbit leaves the range of numbers")};
            const L turn = turnBetween(angle_, angleOf(next, rest_));
            if (std::fabs(turn) > LargestTurn) {
                stretch /= 2;
                continue;
            }
            if (turned_ + turn >= 2 * std::numbers::pi_v<L>)
                return {time_ + returnWithin(stretch), {}};
            integrator = ahead;
            turned_ += turn;
            angle_ += turn;
            state_ = next;
            time_ += stretch;
            if (std::fabs(turn) < LargestTurn / 4)
                stretch = std::min(2 * stretch, longest_);
        }
        return {std::nullopt, QT_TRANSLATE_NOOP("Phrase", "no return found")};
    }

private:
    // Within a stretch that completes the circle, the time at which it does, by halving.
    L returnWithin(double stretch) const {
        double low = 0;
        double high = stretch;
        for (int i = 0; i < Bisections && low < high; ++i) {
            const double middle = low + (high - low) / 2;
            if (middle <= low || middle >= high)
                break;
            PairOf<L> at = state_;
            DormandPrince<L, CoefficientsOf<L>> integrator(k_, Tolerance);
            integrator.advance(at, middle);
            const bool around =
                turned_ + turnBetween(angle_, angleOf(at, rest_)) >= 2 * std::numbers::pi_v<L>;
            (around ? high : low) = middle;
        }
        return (L(low) + high) / 2;
    }

    CoefficientsOf<L> k_;
    PhasePoint rest_;
    PairOf<L> state_;
    L angle_;
    L turned_ = 0;
    L time_ = 0;
    double longest_ = 0;
};

} // namespace

RunFigure truePeriod(const Coefficients& k, PhasePoint start) {
    if (!hasClosedOrbits(k))
        return {std::nullopt, whyNoClosedOrbits(k)};
    if (!(start.rabbits > 0))
        return {std::nullopt, QT_TRANSLATE_NOOP("Phrase", "rabbits at or below zero")};
    if (!(start.foxes > 0))
        return {std::nullopt, QT_TRANSLATE_NOOP("Phrase", "foxes at or below zero")};
    if (isEquilibrium(k, start))
        return {std::nullopt, QT_TRANSLATE_NOOP("Phrase", "start at the equilibrium")};
    const double stretch = double(*smallOscillationPeriod(k).value) / StretchesPerSmallPeriod;
    return ReturnFinder(k, start).find(stretch);
}
