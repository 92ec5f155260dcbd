/*
 * Picks a drive, folder or file icon from the entry's kind, and words a regular file's type from
 * its name's MIME match.
 */
#include "platform/NameOnlyIconProvider.h"

#include <QFileInfo>

namespace platform {

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
    // A root is also a folder, so it is tested first.
    if (info.isRoot())
        return icon(Drive);
    return icon(info.isDir() ? Folder : File);
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
    if (!info.isFile())
        return QFileIconProvider::type(info);
    const QMimeType mime =
        mimeDatabase_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

} // namespace platform
