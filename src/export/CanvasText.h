#pragma once

#include <cstddef>
#include <string>

// Words from outside (a data file's names, a name given to a run) as a picture writes them:
// in UTF-8 within the Latin-1 letters the canvas writes and the metafiles' fonts hold, the
// typographic dashes and quotes of a name become their plain forms, any other character beyond
// Latin-1, a control character (which no font draws and no vector file can hold), or a byte
// that is no UTF-8, a question mark. Past `longest` characters the words are cut to make
// room for "...": a legend's entry is laid out by its characters, and a longer one would run
// out of the picture. Only their beginning is read.
std::string canvasText(const std::string& utf8, std::size_t longest);
