#pragma once

#include "platform/SaveTarget.h"
#include "simulation/PopulationLog.h"

#include <QString>

// The logged states as a table: a header line, then time, rabbits and foxes rounded half to
// even, one line per state.

// How the fields of a line are separated: by tabs, the table the program always wrote, or
// by commas, for spreadsheets that open CSV files.
enum class TableFormat { TabSeparated, CommaSeparated };

// The form a file name asks for: a ".csv" extension (in any case) gives comma-separated
// values, anything else the tab-separated table.
TableFormat tableFormatFor(const QString& fileName);
// The same for an extension alone, upper-cased with its dot.
TableFormat tableFormatOfExtension(const QString& extension);

// Writes the logged states 0 to stepCount, every line ending in CR LF.
// Raises EInOutError when the file cannot be written; an existing file then keeps its
// contents.
void SaveNumbersTable(const platform::SaveTarget& target, const PopulationLog& log, int stepCount,
                      TableFormat format = TableFormat::TabSeparated);

// The same tab-separated table as text for the clipboard, every line ending in a line feed.
QString numbersTableText(const PopulationLog& log, int stepCount);
