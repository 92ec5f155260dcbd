#pragma once

#include "analysis/RunFigures.h"

#include <string>

// The figures of a run as the phase plane and the summary show them.

// A value rounded half to even, in plain decimal.
std::string roundedText(long double value);

// A ratio as a percentage with a sign and two decimals, "+3.87 %"; hundredths rounded half to
// even, so a drift that rounds to zero shows as "+0.00 %".
std::string percentText(long double ratio);

// The drift as a percentage and the measured period rounded; empty for an undefined figure.
std::string driftText(const RunFigure& drift);
std::string periodText(const RunFigure& period);

// A relative change as a percentage to two significant digits: "0.82 %", "12 %", and below a
// thousandth of a percent in scientific notation, "3.5e-11 %".
std::string changeText(const RunFigure& change);

// A figure's text, or an em dash (in UTF-8) where the run does not define it.
std::string textOrDash(const std::string& text);
