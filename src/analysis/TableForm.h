#pragma once

#include <optional>
#include <string>

// How a data file writes its table, as its reader took it: the character between its fields
// and the mark before a number's fraction.
struct TableForm {
    char separator = ',';
    // "." or ","; none where no number has a fraction.
    std::optional<char> decimalMark;
    // The first number that showed the mark, kept where every number showing it holds one
    // mark with three digits after it, as a whole number with its thousands grouped would:
    // the reading is then open to doubt. Empty where no number leaves any.
    std::string doubtful;

    bool operator==(const TableForm&) const = default;
};
