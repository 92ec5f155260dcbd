#pragma once

#include "graph/GraphDrawing.h"
#include "simulation/Population.h"
#include "simulation/PopulationView.h"
#include "support/RecordingCanvas.h"

#include <string>
#include <vector>

// The model's view without a window: read-outs as texts, the graph as recorded calls.
class FakePopulationView : public PopulationView {
public:
    std::string time, rabbits, foxes;
    // Every read-out write in order, as "T:text", "R:text" or "F:text".
    std::vector<std::string> readoutWrites;
    RecordingCanvas canvas;

    void setTimeReadout(double value) override { write(time, "T:", value); }
    void setRabbitsReadout(double value) override { write(rabbits, "R:", value); }
    void setFoxesReadout(double value) override { write(foxes, "F:", value); }
    platform::Canvas& graphCanvas() override { return canvas; }
    void drawEmptyGraph() override { DrawGraphFrame(canvas, platform::ScreenScale, 909, 189); }

private:
    void write(std::string& readout, const char* tag, double value) {
        const std::string text = readoutText(value).toStdString();
        readout = text;
        readoutWrites.push_back(tag + text);
    }
};
