#include "export/PhasePlanePicture.h"

#include "graph/PhasePlaneDrawing.h"
#include "platform/RasterCanvas.h"
#include "simulation/ConservedQuantity.h"
#include "simulation/PhasePlaneFigures.h"
#include "simulation/TrueOrbit.h"

namespace {

FigureLine figureLine(const char* caption, const Figure& figure) {
    return {caption, figure.value, figure.reason};
}

} // namespace

PhasePlane phasePlaneOf(const Population& population, std::vector<PhasePoint> trueOrbit) {
    const PhasePlaneFigures figures = phasePlaneFigures(population);
    return {&population.PopulationLog,
            population.StepCount,
            equilibrium(population),
            std::move(trueOrbit),
            {figureLine("Drift: ", figures.drift),
             figureLine("Measured period: ", figures.measuredPeriod),
             figureLine("Small-oscillation period: ", figures.smallOscillationPeriod)}};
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
    PhasePlane plane = phasePlaneOf(population, trueOrbit(population));
    platform::RasterCanvas screen(size.width(), size.height());
    DrawPhasePlane(screen, platform::ScreenScale, size.width(), size.height(), plane);
    return phasePlanePicture(std::move(plane), size, screen.image());
}
