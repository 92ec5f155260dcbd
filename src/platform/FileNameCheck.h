#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Why the file system cannot take a path as the name of a new file. Linux itself takes
// a line break or a tab in a name, but such a file can hardly be named again, so the
// program refuses them too.
enum class FileNameProblem {
    None,
    // A line break, a tab or another control character.
    ControlCharacter,
    // A file or folder name of more than NAME_MAX (255) bytes.
    NameTooLong,
    // A whole path of PATH_MAX (4096) bytes or more.
    PathTooLong,
};

FileNameProblem fileNameProblem(const QString& path);
// The same for a name given as the bytes the file system stores; bytes that are no valid
// text are taken as they are.
FileNameProblem fileNameProblem(const QByteArray& native);

} // namespace platform
