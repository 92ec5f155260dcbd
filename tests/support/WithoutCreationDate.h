#pragma once

#include <QByteArray>

// A PDF document holds the moment it was made, to the second; two saves of the same picture
// are compared without it.
inline QByteArray withoutCreationDate(QByteArray file) {
    const qsizetype start = file.indexOf("/CreationDate (");
    if (start >= 0)
        file.remove(start, file.indexOf(')', start) + 1 - start);
    return file;
}
