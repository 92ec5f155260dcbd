#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The errors a handler may raise; the application's error report shows their messages.

// Causes a save finds itself, numbered apart from the system's error numbers, which are all
// positive.
inline constexpr int TargetIsAPipe = -1;
inline constexpr int TargetIsASocket = -2;
// Standard output, the target, was closed when the program started.
inline constexpr int StandardOutputIsClosed = -3;
// A file to be written in place has no folder, beside it or the user's state folder, where
// its old contents could be kept until the new ones are whole.
inline constexpr int NoPlaceForOldContents = -4;

// Writing a text file failed; code is the system's error number or one of the causes above.
class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(int code);
    int code() const { return code_; }

private:
    int code_;
};

// A picture file could not be created.
class EFCreateError : public std::runtime_error {
public:
    EFCreateError(const std::string& path, int code);
};

// A value outside the range its destination can hold.
class ERangeError : public std::runtime_error {
public:
    ERangeError();
};

} // namespace platform
