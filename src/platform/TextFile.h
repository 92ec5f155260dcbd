#pragma once

#include "platform/SafeFile.h"

#include <cstddef>
#include <memory>

namespace platform {

// Text output to a file that is replaced safely (see SafeFile). Every failure raises
// EInOutError with its cause; the target then keeps its old contents.
// The whole text is kept until the file is closed: a file written in place needs its new
// length before its first byte changes.
class TextFile {
public:
    // Opens the file for writing, refusing one that cannot or may not be written; an
    // existing file is replaced when the file is closed.
    explicit TextFile(const SaveTarget& name);

    // Adds text of at most `most` characters, which put writes straight into the kept text
    // from the pointer it is given, returning where it ended; the caller writes the line
    // ends. A long text formatted in place is not copied once more.
    template <typename Put> void writeFormatted(std::size_t most, Put&& put) {
        char* const at = room(most);
        size_ = std::size_t(put(at) - text_.get());
    }
    // Puts the text in place of the target.
    void close();

private:
    char* room(std::size_t most);
    void check(int code);

    SafeFile file_;
    std::unique_ptr<char[]> text_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace platform
