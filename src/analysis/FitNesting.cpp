/*
 * Supplies a larger model's fit with starting values from a smaller model's optimum. nestingOf
 * names the smaller model and nestingStart extends its values; carriedStart converts
 * Lotka–Volterra's for the two models outside that chain.
 */
#include "analysis/FitNesting.h"

#include "simulation/Models.h"

#include <algorithm>

// Each step leads to a smaller model, so the nested fits, which call fitModel again, end at
// Lotka–Volterra.
std::optional<Nesting> nestingOf(Model model) {
    switch (model) {
    case Model::LogisticPrey:
        return Nesting{Model::LotkaVolterra, "K"};
    case Model::RosenzweigMacArthur:
        return Nesting{Model::LogisticPrey, "h"};
    case Model::BeddingtonDeAngelis:
        return Nesting{Model::RosenzweigMacArthur, "i"};
    default:
        return std::nullopt;
    }
}

namespace {

double mostRabbits(const DataSeries& series, const ModelValues& values) {
    double most = values.start.rabbits;
    for (const DataPoint& point : series.points)
        if (point.rabbits)
            most = std::max(most, *point.rabbits);
    return most;
}

} // namespace

ModelValues nestingStart(Model model, const ModelValues& nested, const DataSeries& series) {
    ModelValues start{{model, {}}, nested.start};
    for (const ParameterEntry& entry : entryOf(model).parameters) {
        const std::optional<double> shared = parameter(nested.coefficients, entry.symbol);
        // With at most 50 rabbits, K = 50 / 1e-12 = 5e13; an added h or i starts at 0.
        const double nesting =
            entry.symbol == "K" ? mostRabbits(series, nested) / NestingCrowding : 0;
        setParameter(start.coefficients, entry.symbol, shared.value_or(nesting));
    }
    return start;
}

bool startsFromLotkaVolterra(Model model) {
    return model == Model::HollingIII || model == Model::LeslieGower;
}

ModelValues carriedStart(Model model, const ModelValues& lotkaVolterra, const DataSeries& series) {
    using L = long double;
    // Read by place, so these must be Lotka–Volterra's own values. With a = 1, b = 0.1, c = 0.02,
    // d = 0.5, rabbits is 25: Holling III gets b = 0.004 and c = 0.0008, Leslie–Gower s = 0.5 and
    // q = 25 / 10 = 2.5.
    const ParameterValues& v = lotkaVolterra.coefficients.values;
    const L a = v[0], b = v[1], c = v[2], d = v[3];
    const L rabbits = d / c;
    ModelValues start{{model, {}}, lotkaVolterra.start};
    Coefficients& k = start.coefficients;
    setParameter(k, "a", double(a));
    setParameter(k, "d", double(d));
    setParameter(k, "K", mostRabbits(series, lotkaVolterra) / NestingCrowding);
    if (model == Model::HollingIII) {
        setParameter(k, "b", double(b / rabbits));
        setParameter(k, "c", double(c / rabbits));
    } else {
        setParameter(k, "b", double(b));
        setParameter(k, "s", double(d));
        setParameter(k, "q", double(rabbits / (a / b)));
    }
    return start;
}

// A parameter that may start at 0 has to be named here, since its logarithm would be minus
// infinity.
bool fittedByLogarithm(std::string_view symbol) {
    return symbol != "h" && symbol != "i";
}
