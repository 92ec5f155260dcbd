#pragma once

#include "platform/RasterCanvas.h"
#include "simulation/PopulationView.h"

#include <string>

// The model's view on a real screen picture of the graph's size, as in the window, with
// the read-outs left out.
class ScreenModel : public PopulationView {
public:
    platform::RasterCanvas canvas{909, 189};
    void setTimeReadout(double) override {}
    void setRabbitsReadout(double) override {}
    void setFoxesReadout(double) override {}
    platform::Canvas& graphCanvas() override { return canvas; }
    int graphWidth() const override { return 909; }
    int graphHeight() const override { return 189; }
};
