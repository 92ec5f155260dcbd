#include "platform/SaveTarget.h"

#include <QFile>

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

} // namespace platform
