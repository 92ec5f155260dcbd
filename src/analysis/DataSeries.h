#pragma once

#include "analysis/TableForm.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Counts of both populations observed over time, from a file or built in: what the model is
// fitted to and what is shown beside a run.

struct DataPoint {
    // The time as the data give it, a year for instance; labels show it so.
    double time = 0;
    // The prey's and the predator's counts, each nothing where its cell was empty.
    std::optional<double> rabbits;
    std::optional<double> foxes;

    bool operator==(const DataPoint&) const = default;
};

struct DataSeries {
    // The name shown for it: the built-in series' own, or the file's name.
    std::string name;
    // The unit of its times: "years" when the time column says so, otherwise "time units".
    std::string timeUnit;
    // At least three, their times increasing strictly, each with at least one count; every
    // count finite and at or above zero.
    std::vector<DataPoint> points;
    // What its counts are, in lower case: the header's word for each ("hare", "lynx"), or
    // "prey" and "predator" where no header names them.
    std::string rabbitsName = "prey";
    std::string foxesName = "predator";
    // What each count counts in ("thousands of pelts"), as the header gives it; empty where
    // it gives none.
    std::string rabbitsUnit{};
    std::string foxesUnit{};
    // How the file it was read from writes its table; none for a built-in series or one a
    // session brought, whose counts no file of the user's holds.
    std::optional<TableForm> form = std::nullopt;

    // A point's time in the model's time, which begins at the first point.
    double modelTime(std::size_t index) const { return points[index].time - points[0].time; }

    bool operator==(const DataSeries&) const = default;
};
