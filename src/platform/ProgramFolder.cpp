/*
 * Follows the link /proc/self/exe, by which Linux names the running executable, and returns the
 * folder part of its target.
 */
#include "platform/ProgramFolder.h"

#include <stdexcept>
#include <system_error>

namespace platform {

std::filesystem::path programFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        throw std::runtime_error("cannot find the running program: " + error.message());
    return program.parent_path();
}

} // namespace platform
