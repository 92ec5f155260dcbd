#pragma once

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

} // namespace platform
