#include "export/DefaultExportName.h"

#include "platform/Clock.h"

namespace {

// The two formats are kept here, with the export, so the name keeps its form whatever
// the desktop's locale settings do while the program runs.
QString shortDate(const QDate& date) {
    return QStringLiteral(" %1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString longTime(const QTime& time) {
    return QStringLiteral(" %1_%2 ")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}

} // namespace

QString DefaultExportName(const QDateTime& moment) {
    QString stamp = shortDate(moment.date());
    const QTime time = moment.time();
    if (time.hour() != 0 || time.minute() != 0 || time.second() != 0)
        stamp += QLatin1Char(' ') + longTime(time);
    return QStringLiteral("Veltrane ") + stamp;
}

QString DefaultExportName() {
    return DefaultExportName(platform::currentLocalDateTime());
}
