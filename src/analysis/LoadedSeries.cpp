/*
 * Finds a series by key or path and holds the latest, counting each change.
 */
#include "analysis/LoadedSeries.h"

#include "analysis/BuiltInSeries.h"
#include "analysis/DataFile.h"

DataSeriesReading loadSeries(const std::string& source, FileKinds kinds) {
    // Keys are tried first, so a built-in series wins over a file of the same name.
    if (const BuiltInSeries* builtIn = builtInSeriesKeyed(source))
        return builtIn->series();
    return readDataFile(source, kinds);
}

std::optional<DataError> LoadedSeries::load(const std::string& source) {
    DataSeriesReading reading = loadSeries(source);
    if (DataError* error = std::get_if<DataError>(&reading))
        return std::move(*error);
    // Reached only after a successful reading, so an error leaves both the series and the count
    // untouched.
    hold(std::get<DataSeries>(std::move(reading)));
    return std::nullopt;
}

void LoadedSeries::hold(DataSeries series) {
    series_ = std::move(series);
    ++changes_;
}

void LoadedSeries::clear() {
    series_.reset();
    ++changes_;
}
