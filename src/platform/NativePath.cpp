/*
 * Cuts a path at its last slash: "a/b.txt" gives "a", and "/b.txt" gives "/".
 */
#include "platform/NativePath.h"

namespace platform {

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

} // namespace platform
