#pragma once

#include "analysis/TextCheck.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One line of a table of delimited values, split into its fields.

struct Field {
    // Without the blanks around it, and for a field in double quotes without the quotes, a
    // doubled quote inside standing for one.
    std::string text;
    // The column of its first character; of the place it begins when it is empty.
    int column = 1;
};

struct Row {
    int line = 1;
    std::vector<Field> fields;
    // The column just past the line's last character.
    int endColumn = 1;
};

// The character that separates a line's fields: a tab where the line has one, else a
// semicolon, else a comma; nothing for a line without any of them.
std::optional<char> delimiterOf(std::string_view line);

// Splits a line (without its line break) at each delimiter outside double quotes; a quote
// left open, or anything but blanks after a closing quote, is a fault at its place.
std::variant<Row, TextFault> splitRow(std::string_view line, int lineNumber, char delimiter);
