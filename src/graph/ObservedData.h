#pragma once

#include <optional>
#include <string>
#include <vector>

// Counts observed over time, shown over the runs as marks: made from a data series by whoever
// holds one, drawn by the time plot and the phase plane.

struct ObservedPoint {
    // In the model's time, which begins at the data's first time.
    double time = 0;
    // Either count may be missing.
    std::optional<double> rabbits;
    std::optional<double> foxes;
};

struct ObservedData {
    // The legends' words for the series and for each of its counts, in UTF-8 within the
    // Latin-1 letters the canvas writes: "Lynx and hare, 1900-1920", "hare", "lynx".
    std::string name;
    std::string rabbitsName;
    std::string foxesName;
    // What each count counts in, "thousands of pelts"; empty where the data do not say.
    std::string rabbitsUnit;
    std::string foxesUnit;
    // The data's own time at the model's time 0 (the first row's, a year for instance), and
    // the unit of its times: in those words, and as the series names it ("years"), which a
    // run's time unit is matched with.
    double firstTime = 0;
    std::string timeUnit;
    std::string timeUnitKey;
    std::vector<ObservedPoint> points;
};
