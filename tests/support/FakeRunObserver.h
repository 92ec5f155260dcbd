#pragma once

#include "graph/GraphDrawing.h"
#include "simulation/Population.h"
#include "simulation/RunObserver.h"
#include "support/RecordingCanvas.h"
#include "widgets/Readouts.h"

#include <string>
#include <vector>

// A run's view as the window shows it, without a window: read-outs as texts, the graph as
// recorded calls.
class FakeRunObserver : public RunObserver {
public:
    std::string time, rabbits, foxes;
    // Every read-out write in order, as "T:text", "R:text" or "F:text".
    std::vector<std::string> readoutWrites;
    RecordingCanvas canvas;

    void runStarted(const Population& population) override {
        show(population.first());
        DrawGraphFrame(canvas, platform::ScreenScale, GraphPictureWidth, GraphPictureHeight);
    }
    void stepLogged(const Population& population) override {
        PlotStepSegment(population.stepCount() - 1, canvas, platform::ScreenScale,
                        population.log());
        show(population.newest());
    }

private:
    void show(const PopulationRecord& record) {
        write(time, "T:", record.time);
        write(rabbits, "R:", record.rabbits);
        write(foxes, "F:", record.foxes);
    }
    void write(std::string& readout, const char* tag, double value) {
        const std::string text = readoutText(value).toStdString();
        readout = text;
        readoutWrites.push_back(tag + text);
    }
};
