#include "platform/TextFile.h"

#include "platform/Errors.h"

namespace platform {

TextFile::TextFile(const QString& path) : file_(path) {
    check(file_.open());
}

void TextFile::write(std::string_view text) {
    text_.append(text);
}

void TextFile::close() {
    check(file_.commit(text_));
}

void TextFile::check(int code) {
    if (code != 0)
        throw EInOutError(code);
}

} // namespace platform
