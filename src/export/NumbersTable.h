#pragma once

#include "graph/PopulationLog.h"

#include <QString>

// Writes the logged states 0 to stepCount as a tab-separated table: a header line, then
// time, rabbits and foxes rounded half to even, every line ending in CR LF.
// Raises EInOutError when the file cannot be written; an existing file then keeps its
// contents.
void SaveNumbersTable(const QString& path, const PopulationLog& log, int stepCount);
