#pragma once

#include "graph/AxisRange.h"

#include <optional>
#include <string>
#include <vector>

// The runs a fitted view does not hold whole: runs that left the range after reaching far
// beyond everything else the picture shows.
struct RunsBeyondView {
    // The live run.
    bool run = false;
    // Kept runs, by number.
    std::vector<int> kept;

    bool any() const { return run || !kept.empty(); }
    bool operator==(const RunsBeyondView&) const = default;
};

// The line under a picture's plot area that names them: "Left the range, partly beyond the
// view: the run, #3".
std::string beyondViewNote(const RunsBeyondView& runs);

// The rabbits and foxes a picture's fitted axes hold, gathered from what it shows. All that
// stayed in range counts whole: the runs that did, the true orbit, the equilibrium, the data.
// Of a run that left the range, only what lies within their span widened by its own width on
// each side: a run that grew without bound before it left then leaves the rest a third of the
// plot at least instead of flattening them into a corner. Where nothing stayed in range, the
// runs that left it count whole.
class PopulationFit {
public:
    // Inline: a picture adds every point of its true orbit and its data.
    void add(double rabbits, double foxes) {
        rabbits_.add(rabbits);
        foxes_.add(foxes);
    }
    void add(const Extent& rabbits, const Extent& foxes);
    // A run that left the range: the live one (no number), or a kept one.
    void addLeaving(std::optional<int> number, const Extent& rabbits, const Extent& foxes);

    Extent rabbits() const;
    Extent foxes() const;
    // The runs that left the range and reach beyond the ranges on the axes given, those that
    // were fitted: a zoomed axis leaves runs out by choice.
    RunsBeyondView beyond(const AxisRange* rabbits, const AxisRange* foxes) const;

private:
    struct Leaving {
        std::optional<int> number;
        Extent rabbits;
        Extent foxes;
    };

    Extent rabbits_;
    Extent foxes_;
    std::vector<Leaving> leaving_;
};
