/*
 * Goes between a time unit as it is kept and as it is shown. A unit in the table is translated, in
 * the plural or the singular, and any other passes through as written; the drawn forms also send
 * the result through canvasText. timeUnitTyped goes the other way and turns typed words back into
 * the kept name.
 */
#include "export/TimeUnitWords.h"

#include "export/CanvasText.h"
#include "simulation/ModelParameters.h"

#include <QCoreApplication>

#include <array>

namespace {

// The units known by name, as the files keep them, with what one of each is called; said in
// the words of the data series, which name their times' unit so too.
struct KnownUnit {
    // Also the key: knownUnit compares a unit with this text exactly, case included.
    const char* many;
    const char* one;
};

constexpr std::array<KnownUnit, 7> KnownUnits{{
    {QT_TRANSLATE_NOOP("DataSeries", "time units"), QT_TRANSLATE_NOOP("DataSeries", "time unit")},
    {QT_TRANSLATE_NOOP("DataSeries", "years"), QT_TRANSLATE_NOOP("DataSeries", "year")},
    {QT_TRANSLATE_NOOP("DataSeries", "months"), QT_TRANSLATE_NOOP("DataSeries", "month")},
    {QT_TRANSLATE_NOOP("DataSeries", "weeks"), QT_TRANSLATE_NOOP("DataSeries", "week")},
    {QT_TRANSLATE_NOOP("DataSeries", "days"), QT_TRANSLATE_NOOP("DataSeries", "day")},
    {QT_TRANSLATE_NOOP("DataSeries", "hours"), QT_TRANSLATE_NOOP("DataSeries", "hour")},
    {QT_TRANSLATE_NOOP("DataSeries", "generations"), QT_TRANSLATE_NOOP("DataSeries", "generation")},
}};
// An empty entry is kept as ProgramTimeUnit, which is translated only while it matches a row of
// the table.
static_assert(std::string_view(KnownUnits[0].many) == ProgramTimeUnit);

QString said(const char* words) {
    return QCoreApplication::translate("DataSeries", words);
}

const KnownUnit* knownUnit(const std::string& unit) {
    for (const KnownUnit& known : KnownUnits)
        if (unit == known.many)
            return &known;
    return nullptr;
}

} // namespace

QString spokenTimeUnit(const std::string& unit) {
    const KnownUnit* known = knownUnit(unit);
    return known ? said(known->many) : QString::fromStdString(unit);
}

QString spokenSingleTimeUnit(const std::string& unit) {
    const KnownUnit* known = knownUnit(unit);
    // No singular is known for a unit outside the table, so its one name serves for both.
    return known ? said(known->one) : QString::fromStdString(unit);
}

std::string drawnTimeUnit(const std::string& unit) {
    return canvasText(spokenTimeUnit(unit).toStdString());
}

std::string drawnSingleTimeUnit(const std::string& unit) {
    return canvasText(spokenSingleTimeUnit(unit).toStdString());
}

std::string timeUnitTyped(const QString& typed) {
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return std::string(ProgramTimeUnit);
    // The translated and the English plural are both accepted in any case, so "Years" gives
    // "years". The table's own spelling is returned because knownUnit would not find another.
    for (const KnownUnit& known : KnownUnits)
        if (name.compare(said(known.many), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String(known.many), Qt::CaseInsensitive) == 0)
            return known.many;
    return name.toStdString();
}
