// The fit of the built-in lynx and hare series, from the first guess to convergence, beside
// the same fit written plainly here: the same model, integrator and solver, on plain arrays
// of the data, with no series, residual or result objects of the program around it.
#include "RatioReporter.h"
#include "analysis/BuiltInSeries.h"
#include "analysis/FirstGuess.h"
#include "analysis/ModelFit.h"
#include "simulation/models/LotkaVolterra.h"
#include "simulation/DormandPrince.h"

#include <benchmark/benchmark.h>
#include <ceres/ceres.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// ln(model) − ln(count) for both series at every year, the model integrated year by year
// from the first, over the logarithms of a, b, c, d, R(0) and F(0).
struct PlainResiduals {
    std::vector<double> spans;
    std::vector<double> logRabbits;
    std::vector<double> logFoxes;

    template <typename T> bool operator()(const T* k, const T* start, T* residuals) const {
        using std::exp;
        using std::log;
        PairOf<T> state{exp(start[0]), exp(start[1])};
        DormandPrince<T, CoefficientsOf<T>> integrator({exp(k[0]), exp(k[1]), exp(k[2]), exp(k[3])},
                                                       1e-10);
        for (std::size_t i = 0; i < spans.size(); ++i) {
            if (spans[i] > 0 && !integrator.advance(state, spans[i]))
                return false;
            if (!(plainValue(state.rabbits) > 0 && plainValue(state.foxes) > 0))
                return false;
            residuals[2 * i] = log(state.rabbits) - T(logRabbits[i]);
            residuals[2 * i + 1] = log(state.foxes) - T(logFoxes[i]);
        }
        return true;
    }
};

// The same solver settings as the program's fit, then the covariance of the solution.
void plainFit(const PlainResiduals& data, const std::array<double, 6>& guess) {
    std::array<double, 4> k{guess[0], guess[1], guess[2], guess[3]};
    std::array<double, 2> start{guess[4], guess[5]};
    ceres::Problem problem;
    problem.AddResidualBlock(new ceres::AutoDiffCostFunction<PlainResiduals, ceres::DYNAMIC, 4, 2>(
                                 new PlainResiduals(data), int(2 * data.spans.size())),
                             nullptr, k.data(), start.data());
    ceres::Solver::Options options;
    options.linear_solver_type = ceres::DENSE_QR;
    options.max_num_iterations = 500;
    options.function_tolerance = 1e-14;
    options.gradient_tolerance = 1e-14;
    options.parameter_tolerance = 1e-12;
    options.logging_type = ceres::SILENT;
    ceres::Solver::Summary summary;
    ceres::Solve(options, &problem, &summary);
    if (summary.termination_type != ceres::CONVERGENCE)
        std::abort();
    ceres::Covariance::Options covarianceOptions;
    covarianceOptions.algorithm_type = ceres::DENSE_SVD;
    ceres::Covariance covariance(covarianceOptions);
    if (!covariance.Compute({{k.data(), k.data()}, {start.data(), start.data()}}, &problem))
        std::abort();
    std::array<double, 16> kk{};
    std::array<double, 4> ss{};
    covariance.GetCovarianceBlock(k.data(), k.data(), kk.data());
    covariance.GetCovarianceBlock(start.data(), start.data(), ss.data());
    benchmark::DoNotOptimize(kk);
    benchmark::DoNotOptimize(ss);
}

// The fit's library is loaded by the program's first fit; every fit timed comes after it.
void programFit(benchmark::State& state) {
    const DataSeries series = builtInSeriesKeyed("lynx-hare")->series();
    if (!fitModel(series).converged) {
        state.SkipWithError("the fit did not converge");
        return;
    }
    for (auto _ : state) {
        const FitResult fit = fitModel(series);
        if (!fit.converged)
            state.SkipWithError("the fit did not converge");
        benchmark::DoNotOptimize(fit);
    }
}

void plainReference(benchmark::State& state) {
    const DataSeries series = builtInSeriesKeyed("lynx-hare")->series();
    PlainResiduals data;
    for (std::size_t i = 0; i < series.points.size(); ++i) {
        data.spans.push_back(i == 0 ? 0 : series.points[i].time - series.points[i - 1].time);
        data.logRabbits.push_back(std::log(*series.points[i].rabbits));
        data.logFoxes.push_back(std::log(*series.points[i].foxes));
    }
    const ModelValues first = std::get<ModelValues>(firstGuess(series));
    const ParameterValues& k = first.coefficients.values;
    const std::array<double, 6> guess{std::log(k[0]),
                                      std::log(k[1]),
                                      std::log(k[2]),
                                      std::log(k[3]),
                                      std::log(first.start.rabbits),
                                      std::log(first.start.foxes)};
    for (auto _ : state)
        plainFit(data, guess);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::pair<const char*, void (*)(benchmark::State&)> benchmarks[] = {
        {"fit/lynxHare", programFit}, {"fit/plainLynxHare", plainReference}};
    for (const auto& [name, body] : benchmarks)
        RatioReporter::withMinimum(benchmark::RegisterBenchmark(name, body))
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    RatioReporter reporter{{"fit/lynxHare", "fit/plainLynxHare"}};
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
