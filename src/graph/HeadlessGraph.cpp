#include "graph/HeadlessGraph.h"

#include "simulation/Population.h"

void HeadlessGraph::runStarted(const Population&) {
    DrawGraphFrame(canvas_, platform::ScreenScale, Size.width(), Size.height());
}

void HeadlessGraph::stepLogged(const Population& population) {
    PlotStepSegmentOnScreen(population.stepCount() - 1, canvas_, population.log());
}
