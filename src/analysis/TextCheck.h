#pragma once

#include "analysis/Phrase.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Whether bytes are text a person could have written, and places in such text as a person's
// editor numbers them.

// A place in a text: its line and its column, both from 1, the column counted in characters.
struct TextPlace {
    int line = 1;
    int column = 1;
};

struct TextFault {
    TextPlace place;
    Phrase reason;
};

// The first byte that keeps the bytes from being text, with the reason: a NUL, or a byte
// that is not part of well-formed UTF-8 (no overlong forms, no surrogates, nothing beyond
// U+10FFFF). Nothing for text.
std::optional<TextFault> firstTextFault(std::string_view bytes);

// The column of the byte at `offset` in a line of well-formed UTF-8.
int columnAt(std::string_view line, std::size_t offset);

// The place just past the text's last character, where an editor's cursor ends.
TextPlace endOf(std::string_view text);
