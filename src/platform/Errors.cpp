#include "platform/Errors.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// The error's own words in the language the program speaks.
std::string said(const char* words) {
    return QCoreApplication::translate("Errors", words).toStdString();
}

// The description of a cause: the system's for its error numbers, without the trailing
// blanks and periods that would clash with the full stop the error report adds.
std::string causeText(int code) {
    switch (code) {
    case TargetIsAPipe:
        return said(QT_TRANSLATE_NOOP("Errors", "That name is a pipe, not a file"));
    case TargetIsASocket:
        return said(QT_TRANSLATE_NOOP("Errors", "That name is a socket, not a file"));
    case StandardOutputIsClosed:
        return said(QT_TRANSLATE_NOOP("Errors", "Is closed"));
    case NoPlaceForOldContents:
        return said(QT_TRANSLATE_NOOP(
            "Errors", "No folder can keep the old contents while the file is rewritten"));
    default:
        break;
    }
    std::string text = std::strerror(code);
    while (!text.empty() && (text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    return text;
}

// The platform's own words where it has them, the cause's description otherwise: a user
// can act on "No such file or directory", not on its number.
std::string inOutMessage(int code) {
    switch (code) {
    case EACCES:
    case EPERM:
    case EROFS:
        return said(QT_TRANSLATE_NOOP("Errors", "File access denied"));
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return said(QT_TRANSLATE_NOOP("Errors", "Disk full"));
    default:
        return causeText(code);
    }
}

} // namespace

EInOutError::EInOutError(int code) : std::runtime_error(inOutMessage(code)), code_(code) {}

EFCreateError::EFCreateError(const std::string& path, int code)
    : std::runtime_error(
          QCoreApplication::translate("Errors", "Cannot create file \"%1\". %2")
              .arg(QString::fromStdString(path), QString::fromStdString(causeText(code)))
              .toStdString()) {}

ERangeError::ERangeError()
    : std::runtime_error(said(QT_TRANSLATE_NOOP("Errors", "Range check error"))) {}

} // namespace platform
