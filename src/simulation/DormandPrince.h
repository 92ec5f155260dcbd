#pragma once

#include "simulation/Rates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// The adaptive Dormand–Prince 5(4) integrator, written once for every number type: long
// double for runs, the fit's differentiating numbers for the fit. It keeps the fifth-order
// solution, estimates the error from the embedded fourth-order one, and sizes its internal
// steps so that each population's estimated error stays within the relative tolerance.

// The plain value of a number, for the step size control: the number itself, or the value
// part of a number that carries derivatives.
template <typename T> double plainValue(const T& x) {
    if constexpr (requires { x.a; })
        return double(x.a);
    else
        return double(x);
}

template <typename T> class DormandPrince {
public:
    DormandPrince(const CoefficientsOf<T>& k, double tolerance) : k_(k), tolerance_(tolerance) {}

    // Advances the state by `span` time units in as many internal steps as the tolerance
    // needs, the last one landing exactly at the end. Returns false, the state unfinished,
    // when the steps would have to become vanishingly small: the solution is leaving every
    // range a double can hold.
    bool advance(PairOf<T>& state, double span) {
        double done = 0;
        if (!(step_ > 0))
            step_ = span;
        PairOf<T> rate = rates(k_, state.rabbits, state.foxes);
        while (done < span) {
            const double remaining = span - done;
            const bool last = step_ >= remaining;
            const double h = last ? remaining : step_;
            if (!(h > span * MinimumStepShare))
                return false;
            PairOf<T> next;
            PairOf<T> nextRate;
            const double error = trial(state, rate, h, next, nextRate);
            ++steps_;
            if (!(error <= 1)) {
                step_ = h * std::clamp(Safety * std::pow(error, -0.2), MinimumShrink, 1.0);
                if (std::isnan(error))
                    step_ = h * MinimumShrink;
                continue;
            }
            state = next;
            rate = nextRate;
            done = last ? span : done + h;
            const double grow = error == 0 ? MaximumGrowth
                                           : std::clamp(Safety * std::pow(error, -0.2),
                                                        MinimumShrink, MaximumGrowth);
            // A step cut short to land on the end says nothing about the step size.
            if (!last || h == step_)
                step_ = h * grow;
        }
        return true;
    }

    // Internal steps tried so far, the rejected ones included.
    std::int64_t steps() const { return steps_; }

private:
    static constexpr double Safety = 0.9;
    static constexpr double MinimumShrink = 0.2;
    static constexpr double MaximumGrowth = 5;
    static constexpr double MinimumStepShare = 1e-13;

    // One trial step of width h from the state, whose rate is given; the new state and its
    // rate, and the estimated error relative to the tolerance (at most 1 to be accepted).
    double trial(const PairOf<T>& y, const PairOf<T>& k1, double width, PairOf<T>& out,
                 PairOf<T>& k7) const {
        const T h(width);
        const auto at = [&](auto... terms) {
            PairOf<T> point = y;
            ((point.rabbits += h * T(terms.first) * terms.second->rabbits,
              point.foxes += h * T(terms.first) * terms.second->foxes),
             ...);
            return rates(k_, point.rabbits, point.foxes);
        };
        using W = std::pair<long double, const PairOf<T>*>;
        const PairOf<T> k2 = at(W{1.0L / 5, &k1});
        const PairOf<T> k3 = at(W{3.0L / 40, &k1}, W{9.0L / 40, &k2});
        const PairOf<T> k4 = at(W{44.0L / 45, &k1}, W{-56.0L / 15, &k2}, W{32.0L / 9, &k3});
        const PairOf<T> k5 = at(W{19372.0L / 6561, &k1}, W{-25360.0L / 2187, &k2},
                                W{64448.0L / 6561, &k3}, W{-212.0L / 729, &k4});
        const PairOf<T> k6 =
            at(W{9017.0L / 3168, &k1}, W{-355.0L / 33, &k2}, W{46732.0L / 5247, &k3},
               W{49.0L / 176, &k4}, W{-5103.0L / 18656, &k5});
        const W fifth[] = {{35.0L / 384, &k1},
                           {500.0L / 1113, &k3},
                           {125.0L / 192, &k4},
                           {-2187.0L / 6784, &k5},
                           {11.0L / 84, &k6}};
        out = y;
        for (const auto& [weight, k] : fifth) {
            out.rabbits += h * T(weight) * k->rabbits;
            out.foxes += h * T(weight) * k->foxes;
        }
        k7 = rates(k_, out.rabbits, out.foxes);
        // The fifth-order solution less the embedded fourth-order one.
        const W difference[] = {{71.0L / 57600, &k1}, {-71.0L / 16695, &k3},
                                {71.0L / 1920, &k4},  {-17253.0L / 339200, &k5},
                                {22.0L / 525, &k6},   {-1.0L / 40, &k7}};
        PairOf<T> error{T(0), T(0)};
        for (const auto& [weight, k] : difference) {
            error.rabbits += h * T(weight) * k->rabbits;
            error.foxes += h * T(weight) * k->foxes;
        }
        return std::max(relativeError(error.rabbits, y.rabbits, out.rabbits),
                        relativeError(error.foxes, y.foxes, out.foxes));
    }

    // An error against the tolerance times the larger of the population before and after; a
    // population at exactly zero stays there without error.
    double relativeError(const T& error, const T& before, const T& after) const {
        const double e = std::fabs(plainValue(error));
        if (e == 0)
            return 0;
        const double scale =
            tolerance_ * std::max(std::fabs(plainValue(before)), std::fabs(plainValue(after)));
        return scale > 0 ? e / scale : std::numeric_limits<double>::infinity();
    }

    CoefficientsOf<T> k_;
    double tolerance_;
    double step_ = 0;
    std::int64_t steps_ = 0;
};
