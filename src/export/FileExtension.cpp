/*
 * Cuts a file name at its last dot and upper-cases that ending, so "a.tar.gz" gives ".GZ".
 */
#include "export/FileExtension.h"

QString fileExtension(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    QString extension = fileName.mid(dot);
    // A separator after the dot means that the dot belongs to a folder, as in "a.b/c".
    if (extension.contains(QLatin1Char('/')) || extension.contains(QLatin1Char('\\')) ||
        extension.contains(QLatin1Char(':')))
        return {};
    for (QChar& c : extension)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return extension;
}
