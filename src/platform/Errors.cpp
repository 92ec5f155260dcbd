#include "platform/Errors.h"

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

std::string inOutMessage(int code) {
    switch (code) {
    case EACCES:
    case EPERM:
    case EROFS:
        return "File access denied";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "Disk full";
    default:
        return "I/O error " + std::to_string(code);
    }
}

// The system's description of a cause, without the trailing blanks and periods that
// would clash with the full stop the error report adds.
std::string causeText(int code) {
    std::string text = std::strerror(code);
    while (!text.empty() && (text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    return text;
}

} // namespace

EInOutError::EInOutError(int code) : std::runtime_error(inOutMessage(code)), code_(code) {}

EFCreateError::EFCreateError(const std::string& path, int code)
    : std::runtime_error("Cannot create file \"" + path + "\". " + causeText(code)) {}

ERangeError::ERangeError() : std::runtime_error("Range check error") {}

} // namespace platform
