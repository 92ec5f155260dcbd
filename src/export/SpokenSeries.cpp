/*
 * Works on a copy of a data series and swaps its words for their entries under "DataSeries" in the
 * translations, so the caller's series keeps its English.
 */
#include "export/SpokenSeries.h"

#include <QCoreApplication>

namespace {

std::string spokenWords(const std::string& words) {
    if (words.empty())
        return words;
    return QCoreApplication::translate("DataSeries", words.c_str()).toStdString();
}

bool isBuiltIn(const DataSeries& series) {
    for (const BuiltInSeries& entry : builtInSeries())
        if (entry.name == series.name)
            return true;
    return false;
}

} // namespace

QString spokenName(const BuiltInSeries& series) {
    return QCoreApplication::translate("DataSeries", std::string(series.name).c_str());
}

DataSeries spokenSeries(const DataSeries& series) {
    DataSeries spoken = series;
    // Names are matched exactly, and one that matches no built-in series stays as written. The
    // other words are looked up either way, and translate hands back unchanged what it has no
    // entry for.
    if (isBuiltIn(series))
        spoken.name = spokenWords(series.name);
    spoken.rabbitsName = spokenWords(series.rabbitsName);
    spoken.foxesName = spokenWords(series.foxesName);
    spoken.rabbitsUnit = spokenWords(series.rabbitsUnit);
    spoken.foxesUnit = spokenWords(series.foxesUnit);
    spoken.timeUnit = spokenWords(series.timeUnit);
    return spoken;
}
