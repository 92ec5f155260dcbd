#pragma once

#include "analysis/DelimitedRow.h"
#include "analysis/Phrase.h"

#include <cstddef>
#include <string>
#include <variant>

// Which field of a data row holds the time, the prey and the predator, and the time's unit.
struct DataColumns {
    std::size_t time = 0;
    std::size_t rabbits = 1;
    std::size_t foxes = 2;
    std::string timeUnit = QT_TRANSLATE_NOOP("DataSeries", "time units");
    std::string rabbitsName = "prey";
    std::string foxesName = "predator";
    std::string rabbitsUnit;
    std::string foxesUnit;
};

// The columns a header row names, in any case and order: "time" or "year(s)" for the time,
// "rabbit(s)", "hare(s)" or "prey" for the prey, "fox(es)", "lynx" or "predator(s)" for the
// predator, each name perhaps followed by its unit in parentheses, "hare (thousands of
// pelts)". Where it does not name all three, the first three fields in that order. The time
// column's unit is the one in its parentheses where a model's time could count in it
// (isTimeUnit), or "years" for a column named as years; the prey's and predator's columns,
// named, give their names in lower case; and each count's unit is the one in its column's
// parentheses. A name given twice is a fault at the second.
std::variant<DataColumns, TextFault> columnsOfHeader(const Row& header);
