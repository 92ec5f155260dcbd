#pragma once

#include "platform/Canvas.h"

// What the model shows its state on: the three read-outs and the screen picture of the
// graph. The window implements it; tests use a plain recording one.
class PopulationView {
public:
    virtual ~PopulationView() = default;

    // The read-outs, always written in this order: time, rabbits, foxes. Each shows its
    // value as readoutText() gives it.
    virtual void setTimeReadout(double value) = 0;
    virtual void setRabbitsReadout(double value) = 0;
    virtual void setFoxesReadout(double value) = 0;

    // The screen picture of the graph, for the curves.
    virtual platform::Canvas& graphCanvas() = 0;
    // Paints the empty graph over the screen picture, at the picture's size.
    virtual void drawEmptyGraph() = 0;
};
