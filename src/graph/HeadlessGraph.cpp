#include "graph/HeadlessGraph.h"

#include "simulation/Population.h"

void HeadlessGraph::runStarted(const Population&) {
    DrawGraphFrame(canvas_, platform::ScreenScale, Size.width(), Size.height());
}

void HeadlessGraph::stepLogged(const Population& population) {
    PlotStepSegment(population.stepCount() - 1, canvas_, platform::ScreenScale, population.log());
}
