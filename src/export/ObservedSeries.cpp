#include "export/ObservedSeries.h"

#include "export/SpokenSeries.h"

#include <QList>
#include <QString>

namespace {

// The canvas draws UTF-8 text within the Latin-1 letters the metafiles' fonts hold: the
// typographic dashes and quotes of a name become their plain forms, any other character
// beyond Latin-1, or a byte that is no UTF-8, a question mark.
char latin1Of(char32_t c) {
    switch (c) {
    case U'\u2010': // hyphen
    case U'\u2011': // non-breaking hyphen
    case U'\u2012': // figure dash
    case U'\u2013': // en dash
    case U'\u2014': // em dash
    case U'\u2212': // minus sign
        return '-';
    case U'\u2018':
    case U'\u2019':
        return '\'';
    case U'\u201C':
    case U'\u201D':
        return '"';
    default:
        return c <= 0xFF ? char(c) : '?';
    }
}

std::string canvasText(const std::string& utf8) {
    QString text;
    for (const char32_t c : QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toUcs4())
        text += QChar::fromLatin1(latin1Of(c));
    return text.toStdString();
}

} // namespace

std::shared_ptr<const ObservedData> observedSeries(const DataSeries& given) {
    const DataSeries series = spokenSeries(given);
    auto data = std::make_shared<ObservedData>();
    data->name = canvasText(series.name);
    data->rabbitsName = canvasText(series.rabbitsName);
    data->foxesName = canvasText(series.foxesName);
    data->firstTime = series.points.front().time;
    data->timeUnit = canvasText(series.timeUnit);
    data->points.reserve(series.points.size());
    for (std::size_t i = 0; i < series.points.size(); ++i)
        data->points.push_back(
            {series.modelTime(i), series.points[i].rabbits, series.points[i].foxes});
    return data;
}
