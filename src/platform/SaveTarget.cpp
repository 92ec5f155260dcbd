#include "platform/SaveTarget.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

SaveTarget::SaveTarget(const QString& name) : native_(QFile::encodeName(name)), shown_(name) {}

SaveTarget::SaveTarget(QByteArray native, QString shown, bool standardOutput)
    : native_(std::move(native)), shown_(std::move(shown)), standardOutput_(standardOutput) {}

SaveTarget SaveTarget::fromNative(const QByteArray& bytes) {
    return SaveTarget(bytes, QFile::decodeName(bytes), false);
}

SaveTarget SaveTarget::standardOutput() {
    return SaveTarget(QByteArray(), QStringLiteral("standard output"), true);
}

bool SaveTarget::writesStandardOutput() const {
    if (standardOutput_)
        return true;
    struct stat output, named, null;
    if (::fstat(STDOUT_FILENO, &output) != 0 || ::stat(native_.constData(), &named) != 0 ||
        output.st_dev != named.st_dev || output.st_ino != named.st_ino)
        return false;
    return ::stat("/dev/null", &null) != 0 || null.st_dev != named.st_dev ||
           null.st_ino != named.st_ino;
}

} // namespace platform
