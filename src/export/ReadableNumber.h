#pragma once

#include "analysis/ModelFit.h"

#include <string>

// Numbers as a class reads them, on screen and in the report: to the digits that carry
// meaning. Files, copies and hints keep the exact value (platform::shortestText); these are
// for reading only. A value that is no number reads as an em dash (in UTF-8); -0 reads as 0.

// Four significant digits, in to_chars' general form: "6.667e-05", "0.00075", "5", "1e-10";
// from 1e4 up to 1e6 in plain digits, "850000", "123500".
std::string readableNumber(double value);

// A count of animals: from 1000 to 1e15 a whole number, below to four significant digits,
// their trailing zeros dropped ("34.6", "5.845"), below a thousandth and from 1e15 on as
// readableNumber writes it ("1.235e-50", "1e+300"). Zero, -0 too, reads "0".
std::string readableCount(double value);

// A fitted value to the digits its standard error supports: the error to three significant
// digits and the value to the same decimal place, "0.5402 ± 0.0595", "0.02717 ± 0.00384".
// Both are written in plain decimals where the larger of them lies from 1e-4 to 1e6 and the
// place is no finer than 1e-8, otherwise in scientific notation, "6.66667e-05 ± 1.23e-10".
// A value without a defined error reads to four significant digits, "± —"; a value held
// fixed, "± 0".
std::string readableFitted(const FittedValue& fitted);

// A share such as R², to four decimals: "0.8763", "1.0000", "-0.2500".
std::string readableShare(double value);
