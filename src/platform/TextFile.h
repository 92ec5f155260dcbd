#pragma once

#include "platform/SafeFile.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Text output to a file that is replaced safely. Lines end in CR LF. Every failure raises
// EInOutError with the system's error number; the target then keeps its old contents.
// The whole text is kept until the file is closed: a file written in place needs its new
// length before its first byte changes.
class TextFile {
public:
    // Opens the file for writing, refusing one that cannot or may not be written; an
    // existing file is replaced when the file is closed.
    explicit TextFile(const QString& path);

    void write(std::string_view text);
    void writeTab() { write("\t"); }
    void writeInt(std::int64_t value);
    void endLine();
    // Puts the text in place of the target.
    void close();

private:
    void check(int code);

    SafeFile file_;
    std::string text_;
};

} // namespace platform
