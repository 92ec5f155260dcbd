#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text from outside as a message quotes it. A message is one line, whatever a name or a
// field holds, and quotes a refused value by its beginning: a field of a hundred megabytes
// makes no message of a hundred megabytes. Text is UTF-8; a byte that is no UTF-8 stays as
// it is.

// The text on one line: each control character, and each character that breaks lines, shown
// as its escape: \t, \n, \r, \x1B for the others below U+0080, \u0085 above.
std::string oneLine(std::string_view text);

// How many characters of a value a message quotes.
inline constexpr std::size_t ExcerptCharacters = 40;

// The text on one line and, past ExcerptCharacters characters, cut there, "…" marking the
// cut.
std::string excerpt(std::string_view text);
