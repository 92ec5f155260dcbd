#pragma once

#include "platform/SafeFile.h"

#include <string>
#include <string_view>

namespace platform {

// Buffered text output to a file that is replaced safely. Lines end in CR LF. Every
// failure raises EInOutError with the system's error number; after one, nothing more is
// written and the target keeps its old contents.
class TextFile {
public:
    // Opens the file for writing; an existing file is replaced when the file is closed.
    explicit TextFile(const QString& path);

    void write(std::string_view text);
    // Ends the line, and checks for an error.
    void endLine();
    // Writes what is buffered and puts the file in place of the target.
    void close();

private:
    void flush();
    void check(int code);

    SafeFile file_;
    std::string buffer_;
};

} // namespace platform
