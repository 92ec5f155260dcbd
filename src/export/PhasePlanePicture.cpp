#include "export/PhasePlanePicture.h"

#include "analysis/ConservedQuantity.h"
#include "analysis/RunFigures.h"
#include "analysis/TrueOrbit.h"
#include "export/FigureText.h"
#include "graph/PhasePlaneDrawing.h"
#include "platform/RasterCanvas.h"

namespace {

FigureLine figureLine(const char* caption, std::string value, const RunFigure& figure) {
    return {caption, std::move(value), figure.reason};
}

} // namespace

PhasePlane phasePlaneOf(const Coefficients& k, const PopulationLog& log, int stepCount,
                        std::vector<PhasePoint> trueOrbit) {
    const RunFigures figures = runFigures(k, std::span(log.data(), std::size_t(stepCount) + 1));
    const RunFigure smallPeriod = smallOscillationPeriod(k);
    return {&log,
            stepCount,
            equilibrium(k),
            std::move(trueOrbit),
            {figureLine("Drift: ", driftText(figures.drift), figures.drift),
             figureLine("Measured period: ", periodText(figures.measuredPeriod),
                        figures.measuredPeriod),
             figureLine("Small-oscillation period: ", periodText(smallPeriod), smallPeriod)}};
}

PhasePlane phasePlaneOf(const Population& population, std::vector<PhasePoint> trueOrbit) {
    return phasePlaneOf(population.parameters().coefficients, population.log(),
                        population.stepCount(), std::move(trueOrbit));
}

GraphPicture phasePlanePicture(PhasePlane plane, QSize size, const QImage& screenPicture) {
    const auto draw = [plane = std::move(plane), size](platform::Canvas& canvas, int scale) {
        DrawPhasePlane(canvas, scale, size.width(), size.height(), plane);
    };
    return GraphPicture{size, draw, screenPicture, QStringLiteral("Veltrane phase plane"),
                        QStringLiteral("Rabbits against foxes: the run's orbit and the true "
                                       "system's closed orbit")};
}

GraphPicture phasePlanePicture(const Population& population, QSize size) {
    const PhasePoint start{population.first().rabbits, population.first().foxes};
    PhasePlane plane =
        phasePlaneOf(population, trueOrbit(population.parameters().coefficients, start));
    platform::RasterCanvas screen(size.width(), size.height());
    DrawPhasePlane(screen, platform::ScreenScale, size.width(), size.height(), plane);
    return phasePlanePicture(std::move(plane), size, screen.image());
}
