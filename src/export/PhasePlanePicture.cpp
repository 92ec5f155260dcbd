#include "export/PhasePlanePicture.h"

#include "analysis/ConservedQuantity.h"
#include "analysis/HalfStepCheck.h"
#include "analysis/RunArchive.h"
#include "analysis/TrueOrbit.h"
#include "analysis/TruePeriod.h"
#include "export/FigureText.h"
#include "graph/PhasePlaneDrawing.h"
#include "graph/RunPalette.h"
#include "platform/Numbers.h"
#include "platform/RasterCanvas.h"

namespace {

// A figure with its unit, or undefined with its reason.
FigureLine figureLine(const char* caption, const std::string& value, const RunFigure& figure,
                      const char* unit = "") {
    if (value.empty())
        return {caption, {}, figure.reason};
    return {caption, value + unit, {}};
}

FigureLine equilibriumLine(const Coefficients& k) {
    if (!hasClosedOrbits(k))
        return {"Equilibrium: ", {}, "no closed orbits"};
    const PhasePoint rest = equilibrium(k);
    return {"Equilibrium: ",
            roundedText(rest.rabbits) + " rabbits, " + roundedText(rest.foxes) + " foxes",
            {}};
}

PhasePoint startOf(std::span<const PopulationRecord> records) {
    return {records.front().rabbits, records.front().foxes};
}

} // namespace

ShownRun shownRunOf(const Population& population) {
    ShownRun run{population.parameters(), population.records(), population.leftRangeAt(), {}, {}};
    const PhasePoint start = startOf(run.records);
    run.truePeriod = truePeriod(run.parameters.coefficients, start);
    const PopulationRecord& newest = population.newest();
    run.halfStepChange = run.leftRangeAt
                             ? RunFigure{std::nullopt, "left the range"}
                             : halfStepChange(run.parameters, start, population.stepCount(),
                                              {newest.rabbits, newest.foxes});
    return run;
}

std::string runLabel(const ModelParameters& parameters) {
    return std::string(nameOf(parameters.method)) + ", step " +
           platform::shortestText(parameters.step);
}

// Each run the archive keeps at once has a look of its own.
static_assert(KeptRunLooks >= RunArchive::MaxKeptRuns);

std::vector<ComparedRun> comparedRuns(const std::deque<KeptRun>& runs) {
    std::vector<ComparedRun> shown;
    for (const KeptRun& run : runs)
        if (run.shown) {
            const RunLook look = keptRunLook(run.look);
            shown.push_back({run.records, look.color, run.number, look.dotted});
        }
    return shown;
}

PhasePlane phasePlaneOf(const ShownRun& run, std::vector<PhasePoint> trueOrbit,
                        std::vector<ComparedRun> keptRuns,
                        std::shared_ptr<const ObservedData> data) {
    const Coefficients& k = run.parameters.coefficients;
    const RunFigures figures = runFigures(k, run.records);
    std::vector<FigureLine> lines = {
        figureLine("Drift: ", driftText(figures.drift), figures.drift),
        figureLine("Measured period: ", periodText(figures.measuredPeriod), figures.measuredPeriod,
                   " time units"),
        figureLine("True period: ", periodText(run.truePeriod), run.truePeriod, " time units"),
        figureLine("Small-oscillation period: ", periodText(smallOscillationPeriod(k)),
                   smallOscillationPeriod(k), " time units"),
        figureLine("Half-step change: ", changeText(run.halfStepChange), run.halfStepChange),
        equilibriumLine(k)};
    if (run.leftRangeAt)
        lines.push_back({"Left the range at step ",
                         platform::intToText(*run.leftRangeAt) + ", time " +
                             roundedText((long double)*run.leftRangeAt * run.parameters.step),
                         {}});
    PhasePlane plane;
    plane.run = run.records;
    if (hasClosedOrbits(k))
        plane.equilibrium = equilibrium(k);
    plane.trueOrbit = std::move(trueOrbit);
    plane.figures = std::move(lines);
    plane.keptRuns = std::move(keptRuns);
    plane.data = std::move(data);
    plane.runLabel = "Run: " + runLabel(run.parameters);
    return plane;
}

GraphPicture phasePlanePicture(PhasePlane plane, QSize size, const QImage& screenPicture) {
    const auto draw = [plane = std::move(plane), size](platform::Canvas& canvas, int scale) {
        DrawPhasePlane(canvas, scale, size.width(), size.height(), plane);
    };
    return GraphPicture{size, draw, screenPicture, QStringLiteral("Veltrane phase plane"),
                        QStringLiteral("Rabbits against foxes: the run's orbit and the true "
                                       "system's closed orbit")};
}

GraphPicture phasePlanePicture(const Population& population, QSize size,
                               std::vector<ComparedRun> keptRuns,
                               std::shared_ptr<const ObservedData> data) {
    const ShownRun run = shownRunOf(population);
    PhasePlane plane =
        phasePlaneOf(run, trueOrbit(run.parameters.coefficients, startOf(run.records)),
                     std::move(keptRuns), std::move(data));
    platform::RasterCanvas screen(size.width(), size.height());
    {
        const platform::RasterCanvas::Batch batch(screen);
        DrawPhasePlane(screen, platform::ScreenScale, size.width(), size.height(), plane);
    }
    return phasePlanePicture(std::move(plane), size, screen.image());
}
