/*
 * Paints the empty frame when a run starts, then after each step adds the segment ending there, if
 * any.
 */
#include "graph/HeadlessGraph.h"

#include "simulation/Population.h"

void HeadlessGraph::runStarted(const Population&) {
    DrawGraphFrame(canvas_, platform::ScreenScale, Size.width(), Size.height());
}

void HeadlessGraph::stepLogged(const Population& population) {
    const int index = population.stepCount() - 1;
    PlotStepSegmentsOnScreen(index - 1, index, canvas_, population.log());
}
