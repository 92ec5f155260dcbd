#pragma once

#include "graph/AxisRange.h"
#include "simulation/PopulationLog.h"

#include <cstddef>
#include <span>

// The extents a layout holds once it has added the live run's records, kept from one frame
// to the next so that a growing run adds only its new records. The values are added in the
// order a fresh layout adds them, so the extents are the same. Whoever keeps it starts it
// afresh when the run is another one.
struct RunExtents {
    Extent time;
    Extent rabbits;
    Extent foxes;
    std::size_t records = 0;

    // Adds the records after those already added.
    void add(std::span<const PopulationRecord> run) {
        for (std::size_t i = records; i < run.size(); ++i) {
            time.add(run[i].time);
            rabbits.add(run[i].rabbits);
            foxes.add(run[i].foxes);
        }
        records = run.size();
    }
};
