#pragma once

#include <string>
#include <vector>

// Round values within a fixed span, for the scales of a picture whose span is set by what it
// shows rather than widened to round ends. Each tick is the double nearest its decimal value,
// so that its shortest text is that decimal: 0.3, never 0.30000000000000004.

// Multiples of a step of 1, 2 or 5 times a power of ten, the smallest step that leaves at
// most `most` intervals, from low to high included. A span of one value has that value.
std::vector<double> linearTicks(double low, double high, int most);

// For a logarithmic scale over a span above zero: where it holds fewer than three powers of
// ten, 1, 2 and 5 times them if two to most + 1 of those fall within it; otherwise the powers
// of ten, every second or third… where more than most + 1 would stand; where fewer than two
// do, linearTicks.
std::vector<double> logarithmicTicks(double low, double high, int most);

// A tick's label: a whole number in plain decimal, any other value in the shortest text that
// reads back to it.
std::string tickText(double value);
