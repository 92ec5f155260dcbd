#pragma once

#include "simulation/PopulationRange.h"
#include "simulation/Rates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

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

// A weight of the tableau as two doubles whose sum is the weight exactly: extended arithmetic
// reads two doubles and adds them in less time than it reads one 10-byte number.
struct SplitWeight {
    double high = 0;
    double low = 0;

    constexpr long double value() const { return static_cast<long double>(high) + low; }
};

template <std::size_t N>
constexpr std::array<SplitWeight, N> splitWeights(const long double (&weights)[N]) {
    std::array<SplitWeight, N> split{};
    for (std::size_t i = 0; i < N; ++i) {
        split[i].high = static_cast<double>(weights[i]);
        split[i].low = static_cast<double>(weights[i] - split[i].high);
        // Reached while the tables are made, this stops the build.
        if (split[i].value() != weights[i])
            throw "a weight that two doubles do not hold exactly";
    }
    return split;
}

// Where a span's last step lands: the state as its caller keeps it between spans, at which
// the rate carried to the next span is evaluated. The fit keeps the integrator's own numbers.
struct KeepState {
    template <typename T> PairOf<T> operator()(const PairOf<T>& state) const { return state; }
};

// A run stores doubles, so each of its spans lands on the doubles nearest to the state.
struct LandOnDoubles {
    PairOf<long double> operator()(const PairOf<long double>& state) const {
        return {double(state.rabbits), double(state.foxes)};
    }
};

// The system is the model's rates with their parameters in T, called at each stage as
// system(rabbits, foxes).
template <typename T, typename System, typename Landing = KeepState> class DormandPrince {
public:
    // At most `mostStepsPerSpan` internal steps, the rejected ones included, for one span;
    // no bound for none.
    DormandPrince(const System& system, double tolerance,
                  std::optional<std::int64_t> mostStepsPerSpan = std::nullopt)
        : k_(system), tolerance_(tolerance),
          mostStepsPerSpan_(mostStepsPerSpan.value_or(std::numeric_limits<std::int64_t>::max())) {}

    // Advances the state by `span` time units in as many internal steps as the tolerance
    // needs, the last one landing exactly at the end. Returns false, the state unfinished,
    // when it gives up, and failure() says why: when a step would fall below what the time
    // within the span resolves (the solution is leaving every range a double can hold), or
    // when the span would take more internal steps than the bound.
    bool advance(PairOf<T>& state, double span) {
        PairOf<T> rate = rates(k_, state.rabbits, state.foxes);
        return advance(state, rate, span);
    }

    // The same from a state whose rate is given; the rate is then the one at the state the
    // span landed on, for the next span to start from without evaluating it again.
    bool advance(PairOf<T>& state, PairOf<T>& rate, double span) {
        double done = 0;
        std::int64_t stepsLeft = mostStepsPerSpan_;
        failure_.reset();
        if (!(step_ > 0))
            step_ = span;
        while (done < span) {
            const double remaining = span - done;
            const bool last = step_ >= remaining;
            const double h = last ? remaining : step_;
            if (!(h > span * MinimumStepShare))
                return giveUp(RangeExit::StepUnresolved);
            if (stepsLeft-- == 0)
                return giveUp(RangeExit::TooManyInternalSteps);
            PairOf<T> next;
            PairOf<T> nextRate;
            const double error = trial(state, rate, h, last, next, nextRate);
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
            // A step cut short to land on the end says nothing about the step size.
            if (!last || h == step_)
                step_ = h * growth(error);
        }
        return true;
    }

    const System& system() const { return k_; }

    // Why the last span gave up; nothing after one that landed.
    std::optional<RangeExit> failure() const { return failure_; }

    // Internal steps tried so far, the rejected ones included.
    std::int64_t steps() const { return steps_; }

private:
    static constexpr double Safety = 0.9;
    static constexpr double MinimumShrink = 0.2;
    static constexpr double MaximumGrowth = 5;
    // A few hundred of a double's last digits of the span: below it, the time within the
    // span no longer resolves the step.
    static constexpr double MinimumStepShare = 1e-13;

    bool giveUp(RangeExit why) {
        failure_ = why;
        return false;
    }

    using Width = typename KeptDouble<T>::type;

    // How much the next step may grow after one accepted with this error.
    static double growth(double error) {
        return error == 0
                   ? MaximumGrowth
                   : std::clamp(Safety * std::pow(error, -0.2), MinimumShrink, MaximumGrowth);
    }

    // The tableau's weights, worked out once while the program is built.
    static constexpr auto Stage2 = splitWeights({1.0L / 5});
    static constexpr auto Stage3 = splitWeights({3.0L / 40, 9.0L / 40});
    static constexpr auto Stage4 = splitWeights({44.0L / 45, -56.0L / 15, 32.0L / 9});
    static constexpr auto Stage5 =
        splitWeights({19372.0L / 6561, -25360.0L / 2187, 64448.0L / 6561, -212.0L / 729});
    static constexpr auto Stage6 = splitWeights(
        {9017.0L / 3168, -355.0L / 33, 46732.0L / 5247, 49.0L / 176, -5103.0L / 18656});
    // The fifth-order solution's weights of k1, k3, k4, k5, k6 (k2's is zero).
    static constexpr auto Fifth =
        splitWeights({35.0L / 384, 500.0L / 1113, 125.0L / 192, -2187.0L / 6784, 11.0L / 84});
    // The fifth-order solution less the embedded fourth-order one, over k1, k3 … k7.
    static constexpr auto Difference = splitWeights(
        {71.0L / 57600, -71.0L / 16695, 71.0L / 1920, -17253.0L / 339200, 22.0L / 525, -1.0L / 40});

    // A weight times a step width as two doubles whose sum is the product exactly: a long
    // double holds only 11 bits more than a double, and these products lie far inside a
    // double's range.
    struct Product {
        double high = 0;
        double low = 0;

        Product() = default;
        explicit Product(const T& p) : high(plainValue(p)), low(plainValue(p - T(high))) {}
        T value() const { return T(high) + low; }
    };
    template <std::size_t N> using Products = std::array<Product, N>;

    // The tableau's weights times one step width, made again only when the width changes: a
    // run's internal steps almost all share one width.
    struct ScaledWeights {
        double width = std::numeric_limits<double>::quiet_NaN();
        Products<1> stage2;
        Products<2> stage3;
        Products<3> stage4;
        Products<4> stage5;
        Products<5> stage6;
        Products<5> fifth;
        Products<6> difference;

        void scaleTo(double h) {
            width = h;
            scale(Stage2, stage2);
            scale(Stage3, stage3);
            scale(Stage4, stage4);
            scale(Stage5, stage5);
            scale(Stage6, stage6);
            scale(Fifth, fifth);
            scale(Difference, difference);
        }

        template <std::size_t N>
        void scale(const std::array<SplitWeight, N>& weights, Products<N>& products) const {
            const Width h(width);
            for (std::size_t i = 0; i < N; ++i)
                products[i] = Product(h * T(weights[i].value()));
        }
    };

    // from + Σ hw·k, the terms added in order; hw are the weights times the step width.
    template <std::size_t N>
    static PairOf<T> combine(PairOf<T> from, const Products<N>& hw,
                             const PairOf<T>* const (&k)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            const T w = hw[i].value();
            from.rabbits += w * k[i]->rabbits;
            from.foxes += w * k[i]->foxes;
        }
        return from;
    }

    // The rates at from + Σ hw·k.
    template <std::size_t N>
    PairOf<T> stage(const PairOf<T>& from, const Products<N>& hw,
                    const PairOf<T>* const (&k)[N]) const {
        const PairOf<T> point = combine(from, hw, k);
        return rates(k_, point.rabbits, point.foxes);
    }

    // One trial step of width h from the state, whose rate is given; the new state (where a
    // span's last step lands) and its rate, and the estimated error relative to the
    // tolerance (at most 1 to be accepted).
    double trial(const PairOf<T>& y, const PairOf<T>& k1, double width, bool landing,
                 PairOf<T>& out, PairOf<T>& k7) {
        if (!(width == scaled_.width))
            scaled_.scaleTo(width);
        const ScaledWeights& hw = scaled_;
        const PairOf<T> k2 = stage(y, hw.stage2, {&k1});
        const PairOf<T> k3 = stage(y, hw.stage3, {&k1, &k2});
        const PairOf<T> k4 = stage(y, hw.stage4, {&k1, &k2, &k3});
        const PairOf<T> k5 = stage(y, hw.stage5, {&k1, &k2, &k3, &k4});
        const PairOf<T> k6 = stage(y, hw.stage6, {&k1, &k2, &k3, &k4, &k5});
        out = combine(y, hw.fifth, {&k1, &k3, &k4, &k5, &k6});
        if (landing)
            out = Landing()(out);
        k7 = rates(k_, out.rabbits, out.foxes);
        const PairOf<T> error =
            combine({T(0), T(0)}, hw.difference, {&k1, &k3, &k4, &k5, &k6, &k7});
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

    System k_;
    double tolerance_;
    ScaledWeights scaled_;
    double step_ = 0;
    std::int64_t steps_ = 0;
    std::int64_t mostStepsPerSpan_;
    std::optional<RangeExit> failure_;
};
