#pragma once

#include "analysis/BuiltInSeries.h"
#include "analysis/DataSeries.h"

#include <QString>

// A data series with the program's own words in the language spoken: a built-in series'
// name, the words of its counts ("hare", "prey" …, the words a header is read by), their
// units and the unit of its times. A file's own name stays as it is, and the series itself, as
// sessions keep it, stays in English.

// The built-in series' name.
QString spokenName(const BuiltInSeries& series);

// A copy of the series with those words spoken.
DataSeries spokenSeries(const DataSeries& series);
