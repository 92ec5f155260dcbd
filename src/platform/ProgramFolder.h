#pragma once

#include <filesystem>

namespace platform {

// The folder of the running program's own file. The program's libraries and fonts lie at
// fixed paths from it, the same built or installed; the file is found through the system,
// never through a search path or the program's arguments. Throws std::runtime_error when
// the system does not say.
std::filesystem::path programFolder();

} // namespace platform
