#include "platform/TextFile.h"

#include "platform/Errors.h"

namespace platform {

namespace {
constexpr std::size_t FlushSize = 64 * 1024;
}

TextFile::TextFile(const QString& path) : file_(path) {
    check(file_.open());
}

void TextFile::write(std::string_view text) {
    buffer_.append(text);
}

void TextFile::endLine() {
    write("\r\n");
    if (buffer_.size() >= FlushSize)
        flush();
}

void TextFile::close() {
    flush();
    check(file_.commit());
}

void TextFile::flush() {
    check(file_.write(buffer_.data(), qint64(buffer_.size())));
    buffer_.clear();
}

void TextFile::check(int code) {
    if (code != 0)
        throw EInOutError(code);
}

} // namespace platform
