#pragma once

#include <QDateTime>
#include <QString>

// The name both save dialogs offer: "Veltrane " and the moment's date as " yyyy-mm-dd",
// then, unless the moment is within the first second of the day, a space and its time
// as " hh_mm ".
QString DefaultExportName(const QDateTime& moment);
// The same for the current local date and time.
QString DefaultExportName();
