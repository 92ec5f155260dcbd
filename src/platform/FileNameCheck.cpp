#include "platform/FileNameCheck.h"

#include <QFile>

#include <algorithm>
#include <climits>

namespace platform {

FileNameProblem fileNameProblem(const QString& path) {
    if (std::any_of(path.begin(), path.end(),
                    [](QChar c) { return c.category() == QChar::Other_Control; }))
        return FileNameProblem::ControlCharacter;
    // The limits count the bytes of the name as the file system stores it.
    const QByteArray native = QFile::encodeName(path);
    if (native.size() >= PATH_MAX)
        return FileNameProblem::PathTooLong;
    for (const QByteArrayView name : native.split('/'))
        if (name.size() > NAME_MAX)
            return FileNameProblem::NameTooLong;
    return FileNameProblem::None;
}

} // namespace platform
