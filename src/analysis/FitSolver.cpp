// The fit itself, with the solver: built into the fit library (FitLibrary.h) alone.
#include "analysis/ModelFit.h"

#include "analysis/FitCost.h"
#include "analysis/FitEnding.h"
#include "analysis/FitNesting.h"
#include "analysis/Phrase.h"

#include <Eigen/SVD>
#include <ceres/ceres.h>

#include <array>
#include <cmath>
#include <optional>
#include <variant>
#include <vector>

namespace {

constexpr int MostIterations = 500;
constexpr std::size_t StartCount = 2;

// Tight enough that data the model fits exactly give back the model's values to 1e-6 and
// better, which the integrator's tolerance allows.
constexpr double FunctionTolerance = 1e-14;
constexpr double GradientTolerance = 1e-14;
constexpr double ParameterTolerance = 1e-12;

// The solver's numbers: the parameters' coordinates at the model's places, the start
// values' logarithms.
struct Point {
    std::array<double, MostParameters> parameters{};
    std::array<double, StartCount> start{};
};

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

std::size_t freeCount(const FitOptions& options) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < entryOf(options.model.model).parameters.size(); ++i)
        count += !options.heldParameters[i];
    if (!options.fixedStart)
        count += !options.heldRabbits + !options.heldFoxes;
    return count;
}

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
    if (freeCount(options) == 0)
        return QT_TRANSLATE_NOOP("Phrase", "Every value is held: nothing is left to fit.");
    return std::nullopt;
}

FitCoordinates coordinatesFor(const DataSeries& series, const FitOptions& options) {
    FitCoordinates c;
    const auto parameters = entryOf(options.model.model).parameters;
    c.parameterCount = parameters.size();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        c.byLogarithm[i] = fittedByLogarithm(parameters[i].symbol);
        c.held[i] = options.heldParameters[i];
        c.heldValues[i] = options.model.values[i];
    }
    if (options.fixedStart) {
        c.startHeld = {true, true};
        c.heldStart = {*series.points.front().rabbits, *series.points.front().foxes};
    } else {
        c.startHeld = {options.heldRabbits, options.heldFoxes};
        c.heldStart = {options.start.rabbits, options.start.foxes};
    }
    return c;
}

// Where the solver starts from a guess; a held parameter's coordinate stays 0, which the
// model never reads, a held start value's is its logarithm.
Point pointAt(const ModelValues& guess, const FitCoordinates& c) {
    Point at;
    for (std::size_t i = 0; i < c.parameterCount; ++i)
        if (!c.held[i])
            at.parameters[i] = c.byLogarithm[i] ? std::log(guess.coefficients.values[i])
                                                : guess.coefficients.values[i];
    const double start[] = {guess.start.rabbits, guess.start.foxes};
    for (std::size_t i = 0; i < StartCount; ++i)
        at.start[i] = std::log(c.startHeld[i] ? c.heldStart[i] : start[i]);
    return at;
}

// The held coordinates of a block, or nothing when none is.
std::vector<int> heldOf(const bool* held, std::size_t count) {
    std::vector<int> places;
    for (std::size_t i = 0; i < count; ++i)
        if (held[i])
            places.push_back(int(i));
    return places;
}

// A block wholly held is constant; one partly held moves only in its free coordinates.
void holdBlock(ceres::Problem& problem, double* block, const bool* held, std::size_t count) {
    const std::vector<int> places = heldOf(held, count);
    if (places.size() == count)
        problem.SetParameterBlockConstant(block);
    else if (!places.empty())
        problem.SetManifold(block, new ceres::SubsetManifold(int(count), places));
}

// The held values kept, h and i kept at or above 0.
void constrain(ceres::Problem& problem, Point& at, const FitCoordinates& c) {
    holdBlock(problem, at.parameters.data(), c.held.data(), c.parameterCount);
    holdBlock(problem, at.start.data(), c.startHeld.data(), StartCount);
    for (std::size_t i = 0; i < c.parameterCount; ++i)
        if (!c.held[i] && !c.byLogarithm[i])
            problem.SetParameterLowerBound(at.parameters.data(), int(i), 0);
}

bool wholly(const bool* held, std::size_t count) {
    return heldOf(held, count).size() == count;
}

// The residuals at the solution: the sum of squares and each series' R².
template <typename M>
void fitQuality(const FitCost<M>& cost, std::size_t count, const std::vector<double>& counts,
                const std::vector<bool>& ofRabbits, const Point& at, FitResult& result) {
    std::vector<double> r(count);
    if (!cost(at.parameters.data(), at.start.data(), r.data()))
        return;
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

// Standard errors of the coordinates, from the covariance of the solution scaled by the
// residuals' variance; nothing where the data leave the covariance undetermined. A held
// coordinate's is 0.
std::optional<Point> coordinateErrors(ceres::Problem& problem, Point& at, const FitCoordinates& c,
                                      double variance) {
    ceres::Covariance::Options options;
    options.algorithm_type = ceres::DENSE_SVD;
    std::vector<double*> free;
    if (!wholly(c.held.data(), c.parameterCount))
        free.push_back(at.parameters.data());
    if (!wholly(c.startHeld.data(), StartCount))
        free.push_back(at.start.data());
    if (!covarianceDetermined(problem, free, options))
        return std::nullopt;
    ceres::Covariance covariance(options);
    std::vector<std::pair<const double*, const double*>> blocks;
    for (const double* block : free)
        blocks.emplace_back(block, block);
    if (!covariance.Compute(blocks, &problem))
        return std::nullopt;
    Point errors;
    // In the block's free coordinates, in their order: a held coordinate's error stays 0.
    // (Lifted to all coordinates by the solver, the covariance of a partly held block comes
    // in memory the solver's library and this one allocate differently.)
    const auto fill = [&](double* block, const bool* held, std::size_t count, double* out) {
        std::vector<std::size_t> moved;
        for (std::size_t i = 0; i < count; ++i)
            if (!held[i])
                moved.push_back(i);
        std::vector<double> square(moved.size() * moved.size());
        covariance.GetCovarianceBlockInTangentSpace(block, block, square.data());
        for (std::size_t j = 0; j < moved.size(); ++j)
            out[moved[j]] = std::sqrt(variance * square[j * (moved.size() + 1)]);
    };
    for (double* block : free)
        if (block == at.parameters.data())
            fill(block, c.held.data(), c.parameterCount, errors.parameters.data());
        else
            fill(block, c.startHeld.data(), StartCount, errors.start.data());
    return errors;
}

// A value from its coordinate, its standard error carried over to first order: for a
// logarithm, d(e^x) = e^x dx. A held value is the one given, with no error.
FittedValue fittedValue(double coordinate, std::optional<double> error, bool byLogarithm,
                        std::optional<double> held) {
    if (held)
        return {*held, 0};
    const double value = byLogarithm ? std::exp(coordinate) : coordinate;
    const double spread = byLogarithm && error ? value * *error : error.value_or(0);
    return {value, error ? spread : std::numeric_limits<double>::quiet_NaN()};
}

void setValues(const Point& at, const std::optional<Point>& errors, const FitCoordinates& c,
               FitResult& result) {
    const auto held = [](bool isHeld, double value) {
        return isHeld ? std::optional(value) : std::nullopt;
    };
    for (std::size_t i = 0; i < c.parameterCount; ++i)
        result.coefficients[i] = fittedValue(
            at.parameters[i], errors ? std::optional(errors->parameters[i]) : std::nullopt,
            c.byLogarithm[i], held(c.held[i], c.heldValues[i]));
    FittedValue* const start[] = {&result.startRabbits, &result.startFoxes};
    for (std::size_t i = 0; i < StartCount; ++i)
        *start[i] =
            fittedValue(at.start[i], errors ? std::optional(errors->start[i]) : std::nullopt, true,
                        held(c.startHeld[i], c.heldStart[i]));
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

FitResult emptyResult(const FitOptions& options) {
    FitResult result;
    result.scale = options.scale;
    result.fixedStart = options.fixedStart;
    result.model = options.model.model;
    return result;
}

bool stopped(const FitResult& fit) {
    return fitEndingOf(fit.verdict) == FitEnding::Stopped;
}

// The model M fitted from one start.
template <typename M>
FitResult solveFrom(const ModelValues& guess, const FitResiduals& residuals,
                    const FitCoordinates& c, const FitOptions& options, std::size_t fitted) {
    constexpr int Count = int(FitCost<M>::ParameterCount);
    using Cost = ceres::AutoDiffCostFunction<FitCost<M>, ceres::DYNAMIC, Count, int(StartCount)>;
    FitResult result = emptyResult(options);
    Point at = pointAt(guess, c);
    ceres::Problem problem;
    problem.AddResidualBlock(new Cost(new FitCost<M>(residuals, c), int(residuals.count())),
                             nullptr, at.parameters.data(), at.start.data());
    constrain(problem, at, c);

    ceres::Solver::Options solver = solverOptions();
    ProgressCallback callback(options.progress);
    if (options.progress)
        solver.callbacks.push_back(&callback);
    ceres::Solver::Summary summary;
    ceres::Solve(solver, &problem, &summary);
    result.converged = summary.termination_type == ceres::CONVERGENCE;
    result.verdict = summary.message;
    result.iterations = summary.num_successful_steps + summary.num_unsuccessful_steps;

    fitQuality(FitCost<M>(residuals, c), residuals.count(), residuals.counts(),
               residuals.ofRabbits(), at, result);
    std::optional<Point> errors;
    if (summary.IsSolutionUsable() && residuals.count() > fitted)
        errors = coordinateErrors(problem, at, c,
                                  result.sumOfSquares / double(residuals.count() - fitted));
    setValues(at, errors, c, result);
    return result;
}

// The nested model's fit, asked as this one is of the parameters both share.
FitOptions nestedOptions(const FitOptions& options, Model nested) {
    FitOptions inner = options;
    inner.model = {nested, {}};
    inner.heldParameters = {};
    const auto parameters = entryOf(nested).parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const std::optional<std::size_t> outer =
            parameterIndex(options.model.model, parameters[i].symbol);
        inner.model.values[i] = options.model.values[*outer];
        inner.heldParameters[i] = options.heldParameters[*outer];
    }
    return inner;
}

// Whether a fit ends with less than the best so far, or the best has no sum of squares.
bool better(const FitResult& fit, const FitResult& best) {
    return std::isfinite(fit.sumOfSquares) && !(best.sumOfSquares <= fit.sumOfSquares);
}

// A fit's values, as FitResult::values() gives them: read here so that the library carries
// none of the program's FitResult code, which is not built to be loaded.
ModelValues fittedValues(const FitResult& fit) {
    ModelValues values{{fit.model, {}}, {fit.startRabbits.value, fit.startFoxes.value}};
    for (std::size_t i = 0; i < entryOf(fit.model).parameters.size(); ++i)
        values.coefficients.values[i] = fit.coefficients[i].value;
    return values;
}

// Lotka–Volterra's optimum, its start values held as this fit's are, carried over to a
// model it does not nest in (carriedStart); the fit that ended it if it was stopped.
std::optional<std::variant<ModelValues, FitResult>>
carriedLotkaVolterra(const DataSeries& series, const FitOptions& options) {
    FitOptions lotkaVolterra = options;
    lotkaVolterra.model = {Model::LotkaVolterra, {}};
    lotkaVolterra.heldParameters = {};
    if (!startsFromLotkaVolterra(options.model.model))
        return std::nullopt;
    const FitResult fit = fitModel(series, lotkaVolterra);
    if (stopped(fit)) {
        FitResult result = emptyResult(options);
        result.verdict = fit.verdict;
        return result;
    }
    if (!std::isfinite(fit.sumOfSquares))
        return std::nullopt;
    return carriedStart(options.model.model, fittedValues(fit), series);
}

// The starts tried: the model's own first guess, the optimum of the model nested in it
// unless the parameter that adds to it is held, and Lotka–Volterra's carried over to a model
// it does not nest in. Nothing, and the reason, when there are
// none; a nested fit that was stopped stops this one too.
std::variant<std::vector<ModelValues>, FitResult> startsOf(const DataSeries& series,
                                                           const FitOptions& options) {
    std::vector<ModelValues> starts;
    const auto own = firstGuess(series, options.model.model);
    if (const auto* guess = std::get_if<ModelValues>(&own))
        starts.push_back(*guess);
    if (const std::optional<Nesting> nesting = nestingOf(options.model.model);
        nesting && !options.heldParameters[*parameterIndex(options.model.model, nesting->added)]) {
        const FitResult inner = fitModel(series, nestedOptions(options, nesting->nested));
        if (stopped(inner)) {
            FitResult result = emptyResult(options);
            result.verdict = inner.verdict;
            return result;
        }
        if (std::isfinite(inner.sumOfSquares))
            starts.push_back(nestingStart(options.model.model, fittedValues(inner), series));
    }
    if (const auto carried = carriedLotkaVolterra(series, options)) {
        if (const auto* ended = std::get_if<FitResult>(&*carried))
            return *ended;
        starts.push_back(std::get<ModelValues>(*carried));
    }
    if (starts.empty()) {
        FitResult result = emptyResult(options);
        result.verdict = std::get<std::string>(own);
        return result;
    }
    return starts;
}

template <typename M> FitResult fitOf(const DataSeries& series, const FitOptions& options) {
    const auto starts = startsOf(series, options);
    if (const auto* ended = std::get_if<FitResult>(&starts))
        return *ended;
    const FitResiduals residuals(series, options.scale);
    const FitCoordinates c = coordinatesFor(series, options);
    std::optional<FitResult> best;
    for (const ModelValues& start : std::get<std::vector<ModelValues>>(starts)) {
        FitResult fit = solveFrom<M>(start, residuals, c, options, freeCount(options));
        if (stopped(fit))
            return fit;
        if (!best || better(fit, *best))
            best = std::move(fit);
    }
    return *best;
}

} // namespace

FitResult fitModel(const DataSeries& series, const FitOptions& options) {
    if (auto reason = refusal(series, options)) {
        FitResult result = emptyResult(options);
        result.verdict = *reason;
        return result;
    }
    return withModel(options.model.model, [&](auto type) {
        return fitOf<typename decltype(type)::type>(series, options);
    });
}
