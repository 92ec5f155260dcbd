#pragma once

#include "platform/Canvas.h"

#include <string>
#include <vector>

// A picture's legend: a row of entries, each a sample of what it names and a word or two,
// wrapped onto further rows where the row is full. Its places come from the texts' lengths,
// not from a canvas's measure, so that the screen and every file lay it out alike.
// The samples SquareMark, TriangleMark and CrossMark are the marks of observed counts; a Note
// has none: it says what the picture leaves out.
struct LegendEntry {
    enum class Sample {
        Line,
        DashedLine,
        DottedLine,
        DashDottedLine,
        Square,
        FilledSquare,
        Diamond,
        SquareMark,
        TriangleMark,
        CrossMark,
        Note
    };
    Sample sample = Sample::Line;
    platform::TColor color = 0;
    std::string text;
    // A line's width at scale 1, as wide as what it names, its dashes then those of wide
    // lines (DashedLine.h); 0 for a sample's own.
    int width = 0;
};

inline constexpr int LegendRowHeight = 13;
inline constexpr int LegendFontPoints = 8;

// The rows the entries take between left and right, at scale 1.
int legendRows(const std::vector<LegendEntry>& entries, int left, int right);
// Draws the entries from (left, top) on; coordinates at scale 1, multiplied by the scale.
void drawLegend(platform::Canvas& canvas, int scale, const std::vector<LegendEntry>& entries,
                int left, int top, int right);
