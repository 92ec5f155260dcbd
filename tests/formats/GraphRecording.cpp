/*
 * Draws the frame first, then fills the log and offers every index from 0 to 80 to the plotter, so
 * the frame's operations precede the curves' in the canvas.
 */
#include "GraphRecording.h"

#include "graph/GraphDrawing.h"

#include <memory>

formats::MetafileCanvas recordedGraph() {
    constexpr int Scale = 4;
    formats::MetafileCanvas canvas(GraphPictureWidth * Scale, GraphPictureHeight * Scale,
                                   "times new roman");
    DrawGraphFrame(canvas, Scale, GraphPictureWidth, GraphPictureHeight);
    const auto log = std::make_unique<PopulationLog>();
    for (int i = 0; i <= 80; ++i)
        (*log)[std::size_t(i)] = PopulationRecord{double(i), 90000, 200};
    for (int i = 0; i <= 80; ++i)
        PlotStepSegment(i, canvas, Scale, *log);
    return canvas;
}
