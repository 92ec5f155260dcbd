#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A number field's text read as a signed 32-bit integer, written out plainly from the
// rule: spaces first, an optional sign, then decimal digits or a hexadecimal number after
// "$", "x", "X", "0x" or "0X", and nothing after. Empty when the text is no such number.
std::optional<std::int32_t> referenceInt32(std::u16string_view text);
