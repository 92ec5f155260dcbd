#pragma once

#include <string_view>

namespace platform {

// Writes every byte, however many calls that takes; 0 or the system's error number.
int writeAll(int fd, std::string_view bytes);
// Copies what is left to read from one descriptor to the other; 0 or the error number.
int copyAll(int from, int to);

} // namespace platform
