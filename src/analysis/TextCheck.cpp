/*
 * Walks bytes one UTF-8 sequence at a time to the first that is not text, and turns byte positions
 * into lines and columns. The walk adds a column per sequence and columnAt counts the bytes that
 * are not continuations, so both agree on well-formed text. Only a line feed starts a new line.
 */
#include "analysis/TextCheck.h"

#include <algorithm>

namespace {

bool isContinuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

// The length of the well-formed UTF-8 sequence that begins at `at`, or 0 for none. The
// second byte's range depends on the first, which rules out overlong forms, surrogates and
// values beyond U+10FFFF.
std::size_t sequenceLength(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char first = byte(0);
    if (first < 0x80)
        return 1;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    std::size_t length = 0;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        // E0 A0 80 is U+0800, the first value that needs three bytes; ED 9F BF is U+D7FF, the last
        // before the surrogates.
        low = first == 0xE0 ? 0xA0 : 0x80;
        high = first == 0xED ? 0x9F : 0xBF;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        low = first == 0xF0 ? 0x90 : 0x80;
        high = first == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is tested first, so a sequence cut off by the end is refused before its second
    // byte is read.
    if (bytes.size() - at < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!isContinuation(byte(i)))
            return 0;
    return length;
}

} // namespace

std::optional<TextFault> firstTextFault(std::string_view bytes) {
    TextPlace place;
    for (std::size_t at = 0; at < bytes.size();) {
        // A NUL is well-formed UTF-8 of length 1, so sequenceLength would let it pass.
        if (bytes[at] == '\0')
            return TextFault{
                place, {QT_TRANSLATE_NOOP("Phrase", "A NUL byte: the file is not text."), {}}};
        const std::size_t length = sequenceLength(bytes, at);
        if (length == 0)
            return TextFault{place,
                             {QT_TRANSLATE_NOOP("Phrase", "Bytes that are not UTF-8 text."), {}}};
        if (bytes[at] == '\n') {
            ++place.line;
            place.column = 1;
        } else {
            ++place.column;
        }
        at += length;
    }
    return std::nullopt;
}

int columnAt(std::string_view line, std::size_t offset) {
    // The offset may equal the line's size, giving the column just past its end; a larger one
    // makes substr throw.
    const std::string_view before = line.substr(0, offset);
    return 1 + int(std::count_if(before.begin(), before.end(), [](char c) {
               return !isContinuation(static_cast<unsigned char>(c));
           }));
}

TextPlace endOf(std::string_view text) {
    const std::size_t lastBreak = text.rfind('\n');
    const int line = 1 + int(std::count(text.begin(), text.end(), '\n'));
    const std::string_view last =
        lastBreak == std::string_view::npos ? text : text.substr(lastBreak + 1);
    return {line, columnAt(last, last.size())};
}
