#pragma once

#include "platform/SafeFile.h"

#include <string>
#include <string_view>

namespace platform {

// Text output to a file that is replaced safely. Every failure raises
// EInOutError with the system's error number; the target then keeps its old contents.
// The whole text is kept until the file is closed: a file written in place needs its new
// length before its first byte changes.
class TextFile {
public:
    // Opens the file for writing, refusing one that cannot or may not be written; an
    // existing file is replaced when the file is closed.
    explicit TextFile(const QString& path);

    // Adds text; the caller writes the line ends.
    void write(std::string_view text);
    // Puts the text in place of the target.
    void close();

private:
    void check(int code);

    SafeFile file_;
    std::string text_;
};

} // namespace platform
