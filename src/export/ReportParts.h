#pragma once

#include <span>
#include <string_view>

// What a report holds besides its title, its date and the model: the parts a teacher
// chooses, each of which goes in only where the lab has something for it.
struct ReportParts {
    // The main graph, the time plot and the phase plane.
    bool pictures = true;
    // The runs the pictures show, with their figures.
    bool runs = true;
    // The last fit of the data.
    bool fit = true;
    // The sweep: its settings, its plot and its runs.
    bool sweep = true;

    bool operator==(const ReportParts&) const = default;
};

struct ReportPartName {
    std::string_view name;
    bool ReportParts::*part;
};

// Each part with the name the command line gives it, in the report's order: pictures, runs,
// fit, sweep.
std::span<const ReportPartName> reportPartNames();
