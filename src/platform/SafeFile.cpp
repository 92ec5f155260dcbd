#include "platform/SafeFile.h"

#include "platform/Errors.h"

#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace platform {

SafeFile::SafeFile(const QString& path) : path_(path), file_(path) {
    // Writing in place would no longer be atomic.
    file_.setDirectWriteFallback(false);
}

SafeFile::~SafeFile() {
    if (file_.isOpen())
        file_.cancelWriting();
}

int SafeFile::open() {
    const QByteArray native = QFile::encodeName(path_);
    if (QFileInfo::exists(path_) && ::access(native.constData(), W_OK) != 0)
        return errno;
    errno = 0;
    if (!file_.open(QIODevice::WriteOnly))
        return failure(EACCES);
    return 0;
}

int SafeFile::write(const char* data, qint64 size) {
    errno = 0;
    if (file_.write(data, size) != size)
        return failure(EIO);
    return 0;
}

int SafeFile::commit() {
    errno = 0;
    if (!file_.commit())
        return failure(EIO);
    return 0;
}

int SafeFile::failure(int fallback) const {
    return errno != 0 ? errno : fallback;
}

void savePictureFile(const QString& path, const QByteArray& bytes) {
    SafeFile file(path);
    if (const int code = file.open())
        throw EFCreateError(path.toStdString(), code);
    if (const int code = file.write(bytes.constData(), bytes.size()))
        throw EInOutError(code);
    if (const int code = file.commit())
        throw EInOutError(code);
}

} // namespace platform
