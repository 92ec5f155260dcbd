#include "analysis/QuotedText.h"

#include <cstdio>

namespace {

// The length of the UTF-8 sequence its first byte begins, 1 for a byte that begins none.
std::size_t sequenceLength(unsigned char first) {
    if (first >= 0xF0 && first <= 0xF4)
        return 4;
    if (first >= 0xE0 && first <= 0xEF)
        return 3;
    if (first >= 0xC2 && first <= 0xDF)
        return 2;
    return 1;
}

// The character that begins at the place and its length in bytes; a byte that is no UTF-8
// stands for itself.
struct Character {
    char32_t code;
    std::size_t length;
};

Character characterAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const std::size_t length = sequenceLength(byte(0));
    if (length == 1 || text.size() - at < length)
        return {byte(0), 1};
    char32_t code = byte(0) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {byte(0), 1};
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return {code, length};
}

bool breaksTheLine(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

std::string escapeOf(char32_t c) {
    switch (c) {
    case '\t':
        return "\\t";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    default:
        break;
    }
    char escape[8];
    if (c < 0x80)
        std::snprintf(escape, sizeof escape, "\\x%02X", unsigned(c));
    else
        std::snprintf(escape, sizeof escape, "\\u%04X", unsigned(c));
    return escape;
}

// The text on one line, stopping after `most` characters of it with "…" when more follow.
std::string shown(std::string_view text, std::size_t most) {
    std::string line;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (characters == most)
            return line + "\u2026";
        const Character c = characterAt(text, at);
        if (c.length == 1 && c.code >= 0x80)
            line += text[at]; // no UTF-8: left as it is
        else if (breaksTheLine(c.code))
            line += escapeOf(c.code);
        else
            line.append(text.substr(at, c.length));
        at += c.length;
        ++characters;
    }
    return line;
}

} // namespace

std::string oneLine(std::string_view text) {
    return shown(text, std::string_view::npos);
}

std::string excerpt(std::string_view text) {
    return shown(text, ExcerptCharacters);
}
