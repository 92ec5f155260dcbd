#pragma once

#include "formats/MetafileCanvas.h"

// The export's recording of a graph: the frame at scale 4 over the screen graph's picture and
// the curves of a log whose first 81 records hold 90000 rabbits and 200 foxes.
formats::MetafileCanvas recordedGraph();
