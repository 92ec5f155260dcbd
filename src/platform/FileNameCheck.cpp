#include "platform/FileNameCheck.h"

#include <QFile>

#include <algorithm>
#include <climits>

namespace platform {

FileNameProblem fileNameProblem(const QString& path) {
    return fileNameProblem(QFile::encodeName(path));
}

FileNameProblem fileNameProblem(const QByteArray& native) {
    // Bytes that are no valid text read as replacement characters, which are no controls.
    const QString text = QFile::decodeName(native);
    if (std::any_of(text.begin(), text.end(),
                    [](QChar c) { return c.category() == QChar::Other_Control; }))
        return FileNameProblem::ControlCharacter;
    // The limits count the bytes of the name as the file system stores it.
    if (native.size() >= PATH_MAX)
        return FileNameProblem::PathTooLong;
    for (const QByteArrayView name : native.split('/'))
        if (name.size() > NAME_MAX)
            return FileNameProblem::NameTooLong;
    return FileNameProblem::None;
}

} // namespace platform
