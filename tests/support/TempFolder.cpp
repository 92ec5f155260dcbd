/*
 * Lists the folder's files by name, hidden and system ones included, subfolders left out.
 */
#include "support/TempFolder.h"

#include <QDir>

QStringList TempFolder::entries() const {
    return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}
