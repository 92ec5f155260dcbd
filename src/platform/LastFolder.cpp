#include "platform/LastFolder.h"

namespace platform {

namespace {

// Dialogs open on the window's thread only.
QString& held() {
    static QString folder;
    return folder;
}

} // namespace

void setLastFolder(const QString& folder) {
    held() = folder;
}

QString startFolder(const QString& initialDir) {
    return initialDir.isEmpty() ? held() : initialDir;
}

} // namespace platform
