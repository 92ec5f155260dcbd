#pragma once

#include <cstddef>
#include <string>

// A name as the pictures write it (a series', a count's, a time unit's), in UTF-8 within the
// Latin-1 letters the canvas writes and the metafiles' fonts hold: typographic dashes and
// quotes become their plain forms, any other character beyond Latin-1, a control character
// (which no font draws and no vector file can hold) or a byte that is no UTF-8, a question
// mark. Past 40 characters, the longest a legend's entry shows whole, it is cut and ends in
// "...".
std::string canvasText(const std::string& utf8);
// The same, cut past `longest` characters: a kept run's name, which shares its legend with
// eleven others.
std::string canvasText(const std::string& utf8, std::size_t longest);
