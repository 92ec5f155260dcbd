#include "platform/TextFile.h"

#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace platform {

TextFile::TextFile(const QString& path) : file_(path) {
    check(file_.open());
}

void TextFile::write(std::string_view text) {
    text_.append(text);
}

void TextFile::writeInt(std::int64_t value) {
    write(intToText(value));
}

void TextFile::endLine() {
    write("\r\n");
}

void TextFile::close() {
    check(file_.commit(text_));
}

void TextFile::check(int code) {
    if (code != 0)
        throw EInOutError(code);
}

} // namespace platform
