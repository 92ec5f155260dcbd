#pragma once

#include "analysis/RunFigures.h"

#include <string>

// The figures of a run as the phase plane and the summary show them.

// A value rounded half to even, in plain decimal.
std::string roundedText(long double value);

// A time or a period in the model's time units, to four significant digits at least: from
// 1000 on rounded half to even to a whole number, as the populations are; below, to the
// decimals that make four significant digits, their trailing zeros dropped ("6.623", "6.6",
// "0.0125"), so that a fast system's periods keep their digits too.
std::string timeText(long double value);

// A ratio as a percentage with a sign and two decimals, "+3.87 %"; hundredths rounded half to
// even, so a drift that rounds to zero shows as "+0.00 %". Every digit is written, however
// large the ratio: an orbit that grew from next to nothing grows by quadrillions of percent.
std::string percentText(long double ratio);

// The drift as a percentage and the measured period as a time; empty for an undefined
// figure.
std::string driftText(const RunFigure& drift);
std::string periodText(const RunFigure& period);

// A relative change as a percentage to two significant digits: "0.82 %", "12 %", and below a
// thousandth of a percent in scientific notation, "3.5e-11 %".
std::string changeText(const RunFigure& change);

// A figure's text, or an em dash (in UTF-8) where the run does not define it.
std::string textOrDash(const std::string& text);
