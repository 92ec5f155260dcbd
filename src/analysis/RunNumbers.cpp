#include "analysis/RunNumbers.h"

#include "analysis/ConservedQuantity.h"
#include "analysis/HalfStepCheck.h"
#include "simulation/StateRun.h"

#include <algorithm>

namespace {

// What a run's figures need of its states, kept as they pass: the extremes, and the last
// two rabbit peaks. A state i between the first and the newest is a peak when
// R[i] > R[i−1] and R[i] ≥ R[i+1], which the state after it decides.
class StateTally {
public:
    explicit StateTally(PhasePoint start)
        : least_(start), most_(start), previousRabbits_(start.rabbits) {}

    void add(int step, PhasePoint state) {
        least_ = {std::min(least_.rabbits, state.rabbits), std::min(least_.foxes, state.foxes)};
        most_ = {std::max(most_.rabbits, state.rabbits), std::max(most_.foxes, state.foxes)};
        if (rising_ && previousRabbits_ >= state.rabbits) {
            peakBefore_ = lastPeak_;
            lastPeak_ = step - 1;
        }
        rising_ = state.rabbits > previousRabbits_;
        previousRabbits_ = state.rabbits;
    }

    PhasePoint least() const { return least_; }
    PhasePoint most() const { return most_; }

    // As the log's times are: the step's number times the width, rounded once.
    std::optional<double> measuredPeriod(double width) const {
        if (peakBefore_ < 0)
            return std::nullopt;
        const auto timeOf = [width](int step) { return double((long double)step * width); };
        return double((long double)timeOf(lastPeak_) - timeOf(peakBefore_));
    }

private:
    PhasePoint least_;
    PhasePoint most_;
    double previousRabbits_;
    bool rising_ = false;
    int lastPeak_ = -1;
    int peakBefore_ = -1;
};

// Whether the run has an orbit to measure: closed orbits, both populations above zero in
// every state, and a start away from the equilibrium.
bool hasOrbit(const Coefficients& k, PhasePoint start, const StateTally& tally) {
    return hasClosedOrbits(k) && tally.least().rabbits > 0 && tally.least().foxes > 0 &&
           !isEquilibrium(k, start);
}

std::optional<double> percent(const RunFigure& figure) {
    if (!figure.value)
        return std::nullopt;
    return double(*figure.value * 100);
}

} // namespace

RunNumbers runNumbers(const SweepPoint& point, int steps) {
    const ModelParameters& model = point.model;
    StateTally tally(point.start);
    const StateRunEnd end =
        runStates(model, point.start, steps,
                  [&tally](int step, PhasePoint state) { tally.add(step, state); });
    RunNumbers numbers{end.newest, tally.least(), tally.most(), {}, {}, {}, end.leftRangeAt};
    const Coefficients& k = model.coefficients;
    if (hasOrbit(k, point.start, tally)) {
        numbers.measuredPeriod = tally.measuredPeriod(model.step);
        numbers.driftPercent =
            double((orbitSize(k, end.newest) / orbitSize(k, point.start) - 1) * 100);
    } else if (k.model != Model::LotkaVolterra) {
        numbers.measuredPeriod = tally.measuredPeriod(model.step);
    }
    numbers.halfStepChangePercent =
        percent(halfStepFigure(model, point.start, end.steps, end.newest, end.leftRangeAt));
    return numbers;
}
