#pragma once

#include "formats/MetafileCanvas.h"

// The export's recording of a graph: the frame at scale 4 over a 909 x 189 picture and
// the curves of a log whose first 81 records hold 90000 rabbits and 200 foxes.
formats::MetafileCanvas recordedGraph();
