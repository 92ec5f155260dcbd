#pragma once

#include <QByteArray>

namespace platform {

// The folder that holds the file a native path names: "." for a bare name, "/" for a file
// at the top.
QByteArray folderOf(const QByteArray& path);

} // namespace platform
