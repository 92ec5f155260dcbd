#pragma once

#include "analysis/DataError.h"
#include "analysis/DataSeries.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

// Reads a series from the text of a CSV or TSV file: three columns, the time, the prey and
// the predator, separated by commas, tabs or semicolons (whichever the first row holds: a
// tab before a semicolon before a comma), a field in double quotes where it likes. The
// decimal mark is "." or ",", whichever the first number with either holds (DecimalMark.h):
// a German or Portuguese spreadsheet writes "2,5" between semicolons, or in quotes between
// commas. An optional header names the columns (see DataColumns.h); lines that begin with
// "#" and blank lines are skipped. An empty count is a missing value of that series alone,
// and a row without either count is left out. The series keeps the separator and the mark
// it was read with (TableForm.h).
//
// Refused, at the place of the offending field: bytes that are not UTF-8 text or hold a
// NUL, a field that is no finite number (with the file's decimal mark), a count below zero,
// a missing time, a time that
// does not come after the one before, a row with another number of fields than the first,
// fewer than three rows with a time and a count (placed at the text's end), and more than
// MaxDataFileBytes (placed at its start). A reason quotes at most an excerpt of the field
// (QuotedText.h). The time taken grows with the text's length alone, however its lines are
// split into fields.

inline constexpr std::size_t MaxDataFileBytes = 100'000'000;

// A new series, or why there is none; the series is named `name`, and so is the file in an
// error.
using DataSeriesReading = std::variant<DataSeries, DataError>;
DataSeriesReading readDataSeries(std::string_view bytes, const std::string& name);

// The error of a file over MaxDataFileBytes, for a reader that knows its size unread.
DataError dataTooLarge(const std::string& name);
