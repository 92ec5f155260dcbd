// The fit itself, with the solver: built into the fit library (FitLibrary.h) alone.
#include "analysis/ModelFit.h"

#include "analysis/Phrase.h"

#include <Eigen/SVD>
#include <ceres/ceres.h>

#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr int MostIterations = 500;
constexpr std::size_t StartCount = 2;

// Tight enough that data the model fits exactly give back the model's values to 1e-6 and
// better, which the integrator's tolerance allows.
constexpr double FunctionTolerance = 1e-14;
constexpr double GradientTolerance = 1e-14;
constexpr double ParameterTolerance = 1e-12;

using Cost =
    ceres::AutoDiffCostFunction<FitResiduals, ceres::DYNAMIC, CoefficientCount, StartCount>;

// The six logarithms the solver moves.
struct LogValues {
    std::array<double, CoefficientCount> coefficients;
    std::array<double, StartCount> start;
};

LogValues logarithmsOf(const ModelValues& values) {
    LogValues logarithms{{}, {std::log(values.start.rabbits), std::log(values.start.foxes)}};
    for (const CoefficientEntry& entry : CoefficientTable)
        logarithms.coefficients[std::size_t(entry.coefficient)] =
            std::log(coefficient(values.coefficients, entry.coefficient));
    return logarithms;
}

class ProgressCallback : public ceres::IterationCallback {
public:
    explicit ProgressCallback(const std::function<bool(const FitProgress&)>& progress)
        : progress_(progress) {}

    ceres::CallbackReturnType operator()(const ceres::IterationSummary& summary) override {
        // Ceres' cost is half the sum of squares.
        return progress_({summary.iteration, 2 * summary.cost}) ? ceres::SOLVER_CONTINUE
                                                                : ceres::SOLVER_ABORT;
    }

private:
    const std::function<bool(const FitProgress&)>& progress_;
};

// Why the data cannot be fitted as asked, before anything is tried.
std::optional<std::string> refusal(const DataSeries& series, const FitOptions& options) {
    if (options.scale == FitScale::Logarithms)
        for (const DataPoint& point : series.points)
            if (point.rabbits == 0.0 || point.foxes == 0.0)
                return QT_TRANSLATE_NOOP(
                    "Phrase", "A count of 0 has no logarithm; fit plain squares instead.");
    if (options.fixedStart) {
        const DataPoint& first = series.points.front();
        if (!(first.rabbits > 0.0 && first.foxes > 0.0))
            return QT_TRANSLATE_NOOP("Phrase",
                                     "The first point needs both counts above 0 to start from.");
    }
    return std::nullopt;
}

std::optional<ModelValues> startingValues(const DataSeries& series, const FitOptions& options,
                                          std::string& reason) {
    auto guess = firstGuess(series);
    if (auto* why = std::get_if<std::string>(&guess)) {
        reason = *why;
        return std::nullopt;
    }
    ModelValues values = std::get<ModelValues>(guess);
    if (options.fixedStart)
        values.start = {*series.points.front().rabbits, *series.points.front().foxes};
    return values;
}

// The residuals at the solution: the sum of squares and each series' R².
void fitQuality(const FitResiduals& residuals, const LogValues& at, FitResult& result) {
    std::vector<double> r(residuals.count());
    if (!residuals(at.coefficients.data(), at.start.data(), r.data()))
        return;
    const std::vector<double>& counts = residuals.counts();
    const std::vector<bool>& ofRabbits = residuals.ofRabbits();
    result.sumOfSquares = 0;
    for (const bool rabbits : {true, false}) {
        long double sum = 0, squares = 0, residualSquares = 0;
        int n = 0;
        for (std::size_t i = 0; i < r.size(); ++i) {
            if (ofRabbits[i] != rabbits)
                continue;
            ++n;
            sum += counts[i];
            residualSquares += (long double)r[i] * r[i];
        }
        const long double mean = sum / n;
        for (std::size_t i = 0; i < r.size(); ++i)
            if (ofRabbits[i] == rabbits)
                squares += (counts[i] - mean) * (counts[i] - mean);
        (rabbits ? result.rSquaredRabbits : result.rSquaredFoxes) =
            squares > 0 ? double(1 - residualSquares / squares)
                        : std::numeric_limits<double>::quiet_NaN();
        result.sumOfSquares += double(residualSquares);
    }
}

// Whether the covariance of the free values is determined, by the covariance's own measure:
// the Jacobian's smallest singular value against its largest. Asked first, since the
// solver's covariance reports an undetermined one on standard error as well.
bool covarianceDetermined(ceres::Problem& problem, std::vector<double*> free,
                          const ceres::Covariance::Options& options) {
    ceres::Problem::EvaluateOptions evaluation;
    evaluation.parameter_blocks = std::move(free);
    ceres::CRSMatrix jacobian;
    if (!problem.Evaluate(evaluation, nullptr, nullptr, nullptr, &jacobian))
        return false;
    Eigen::MatrixXd dense = Eigen::MatrixXd::Zero(jacobian.num_rows, jacobian.num_cols);
    for (int row = 0; row < jacobian.num_rows; ++row)
        for (int i = jacobian.rows[std::size_t(row)]; i < jacobian.rows[std::size_t(row) + 1]; ++i)
            dense(row, jacobian.cols[std::size_t(i)]) = jacobian.values[std::size_t(i)];
    const Eigen::VectorXd singular = Eigen::JacobiSVD<Eigen::MatrixXd>(dense).singularValues();
    const double largest = singular(0);
    const double smallest = singular(singular.size() - 1);
    return largest > 0 &&
           smallest * smallest >= options.min_reciprocal_condition_number * largest * largest;
}

// Standard errors of the logarithms, from the covariance of the solution scaled by the
// residuals' variance; nothing where the data leave the covariance undetermined.
std::optional<LogValues> logStandardErrors(ceres::Problem& problem, LogValues& at, bool fixedStart,
                                           double variance) {
    ceres::Covariance::Options options;
    options.algorithm_type = ceres::DENSE_SVD;
    std::vector<double*> free{at.coefficients.data()};
    if (!fixedStart)
        free.push_back(at.start.data());
    if (!covarianceDetermined(problem, free, options))
        return std::nullopt;
    ceres::Covariance covariance(options);
    std::vector<std::pair<const double*, const double*>> blocks;
    for (const double* block : free)
        blocks.emplace_back(block, block);
    if (!covariance.Compute(blocks, &problem))
        return std::nullopt;
    std::array<double, CoefficientCount * CoefficientCount> coefficients{};
    std::array<double, StartCount * StartCount> start{};
    covariance.GetCovarianceBlock(at.coefficients.data(), at.coefficients.data(),
                                  coefficients.data());
    if (!fixedStart)
        covariance.GetCovarianceBlock(at.start.data(), at.start.data(), start.data());
    LogValues errors{};
    for (std::size_t i = 0; i < CoefficientCount; ++i)
        errors.coefficients[i] = std::sqrt(variance * coefficients[i * (CoefficientCount + 1)]);
    for (std::size_t i = 0; i < StartCount; ++i)
        errors.start[i] = std::sqrt(variance * start[i * (StartCount + 1)]);
    return errors;
}

// A value from its logarithm, its standard error carried over to first order:
// d(e^x) = e^x dx.
FittedValue fittedValue(double logValue, std::optional<double> logError) {
    const double value = std::exp(logValue);
    return {value, logError ? value * *logError : std::numeric_limits<double>::quiet_NaN()};
}

void setValues(const LogValues& at, const std::optional<LogValues>& errors, FitResult& result) {
    for (std::size_t i = 0; i < CoefficientCount; ++i)
        result.coefficients[i] = fittedValue(
            at.coefficients[i], errors ? std::optional(errors->coefficients[i]) : std::nullopt);
    FittedValue* const start[] = {&result.startRabbits, &result.startFoxes};
    for (std::size_t i = 0; i < StartCount; ++i)
        *start[i] =
            fittedValue(at.start[i], errors ? std::optional(errors->start[i]) : std::nullopt);
}

ceres::Solver::Options solverOptions() {
    ceres::Solver::Options options;
    options.linear_solver_type = ceres::DENSE_QR;
    options.max_num_iterations = MostIterations;
    options.function_tolerance = FunctionTolerance;
    options.gradient_tolerance = GradientTolerance;
    options.parameter_tolerance = ParameterTolerance;
    options.logging_type = ceres::SILENT;
    options.num_threads = 1;
    return options;
}

} // namespace

FitResult fitModel(const DataSeries& series, const FitOptions& options) {
    FitResult result;
    result.scale = options.scale;
    result.fixedStart = options.fixedStart;
    if (auto reason = refusal(series, options)) {
        result.verdict = *reason;
        return result;
    }
    const auto start = startingValues(series, options, result.verdict);
    if (!start)
        return result;
    const FitResiduals residuals(series, options.scale);
    LogValues at = logarithmsOf(*start);
    ceres::Problem problem;
    problem.AddResidualBlock(new Cost(new FitResiduals(residuals), int(residuals.count())), nullptr,
                             at.coefficients.data(), at.start.data());
    if (options.fixedStart)
        problem.SetParameterBlockConstant(at.start.data());

    ceres::Solver::Options solver = solverOptions();
    ProgressCallback callback(options.progress);
    if (options.progress)
        solver.callbacks.push_back(&callback);
    ceres::Solver::Summary summary;
    ceres::Solve(solver, &problem, &summary);
    result.converged = summary.termination_type == ceres::CONVERGENCE;
    result.verdict = summary.message;
    result.iterations = summary.num_successful_steps + summary.num_unsuccessful_steps;

    fitQuality(residuals, at, result);
    const std::size_t fitted = CoefficientCount + (options.fixedStart ? 0 : StartCount);
    std::optional<LogValues> errors;
    if (summary.IsSolutionUsable() && residuals.count() > fitted)
        errors = logStandardErrors(problem, at, options.fixedStart,
                                   result.sumOfSquares / double(residuals.count() - fitted));
    setValues(at, errors, result);
    // Held, the start values are the counts themselves, not what their logarithms give back.
    if (options.fixedStart) {
        result.startRabbits = {start->start.rabbits, 0};
        result.startFoxes = {start->start.foxes, 0};
    }
    return result;
}
