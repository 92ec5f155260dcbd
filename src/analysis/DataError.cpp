#include "analysis/DataError.h"

std::string DataError::text() const {
    if (line == 0)
        return file + ": " + reason.english();
    return file + ':' + std::to_string(line) + ':' + std::to_string(column) + ": " +
           reason.english();
}
