#include "platform/TextFile.h"

#include "platform/Errors.h"

#include <algorithm>

namespace platform {

TextFile::TextFile(const SaveTarget& name) : file_(name) {
    check(file_.open());
}

void TextFile::close() {
    check(file_.commit({text_.get(), size_}));
}

// Room for `most` more characters after the kept text, which moves only when it must grow.
char* TextFile::room(std::size_t most) {
    if (size_ + most > capacity_) {
        const std::size_t capacity = std::max(size_ + most, 2 * capacity_);
        auto grown = std::make_unique_for_overwrite<char[]>(capacity);
        std::copy_n(text_.get(), size_, grown.get());
        text_ = std::move(grown);
        capacity_ = capacity;
    }
    return text_.get() + size_;
}

void TextFile::check(int code) {
    if (code != 0)
        throw EInOutError(code);
}

} // namespace platform
