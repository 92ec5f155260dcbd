#pragma once

#include <QString>

// A file name's extension as the save dialogs' exports read it: from the last "." to the
// end, upper-cased in ASCII; empty when a "/", "\" or ":" follows that dot. It chooses the
// graph's format and the table's form.
QString fileExtension(const QString& fileName);
