/*
 * Joins file, place and English reason; line alone decides whether a place is printed.
 */
#include "analysis/DataError.h"

#include "analysis/QuotedText.h"

std::string DataError::text() const {
    if (line == 0)
        return oneLine(file) + ": " + reason.english();
    return oneLine(file) + ':' + std::to_string(line) + ':' + std::to_string(column) + ": " +
           reason.english();
}
