/*
 * Holds the table of series compiled into the program and parses an entry's CSV text through the
 * ordinary data file reader, afresh on each call to series().
 */
#include "analysis/BuiltInSeries.h"

#include "analysis/DataSeriesReader.h"
#include "analysis/Phrase.h"

#include <array>
#include <stdexcept>

// Generated at build time from data/lynx-hare.csv.
extern const std::string_view lynxHareCsv;

namespace {

// Made at first use, after the generated text is certain to be there.
const std::array<BuiltInSeries, 1>& all() {
    static const std::array<BuiltInSeries, 1> series{{
        {"lynx-hare", QT_TRANSLATE_NOOP("DataSeries", "Lynx and hare, 1900–1920"), lynxHareCsv,
         QT_TRANSLATE_NOOP("DataSeries", "hares"), QT_TRANSLATE_NOOP("DataSeries", "lynx"),
         QT_TRANSLATE_NOOP("DataSeries", "thousands of pelts")},
    }};
    return series;
}

} // namespace

DataSeries BuiltInSeries::series() const {
    // The key becomes the file name the reader puts in an error, such as "lynx-hare.csv".
    DataSeriesReading reading = readDataSeries(text, std::string(key) + ".csv");
    // The text is fixed at build time, so a refusal is a program error and throws.
    if (const DataError* error = std::get_if<DataError>(&reading))
        throw std::logic_error("built-in series " + error->text());
    DataSeries series = std::get<DataSeries>(std::move(reading));
    series.name = name;
    series.rabbitsName = rabbitsName;
    series.foxesName = foxesName;
    series.rabbitsUnit = countUnit;
    series.foxesUnit = countUnit;
    // The reader sets the separator and decimal mark it found; a built-in series carries none.
    series.form.reset();
    return series;
}

std::span<const BuiltInSeries> builtInSeries() {
    return all();
}

// Matches the key exactly, case included; the pointer stays valid because the table is static.
const BuiltInSeries* builtInSeriesKeyed(std::string_view key) {
    for (const BuiltInSeries& entry : all())
        if (entry.key == key)
            return &entry;
    return nullptr;
}
