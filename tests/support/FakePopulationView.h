#pragma once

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

    void setTimeReadout(const std::string& text) override { write(time, "T:", text); }
    void setRabbitsReadout(const std::string& text) override { write(rabbits, "R:", text); }
    void setFoxesReadout(const std::string& text) override { write(foxes, "F:", text); }
    platform::Canvas& graphCanvas() override { return canvas; }
    int graphWidth() const override { return 909; }
    int graphHeight() const override { return 189; }

private:
    void write(std::string& readout, const char* tag, const std::string& text) {
        readout = text;
        readoutWrites.push_back(tag + text);
    }
};
