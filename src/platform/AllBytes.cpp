/*
 * Retries reads and writes that a signal interrupts; copyAll passes each block it reads through
 * writeAll, which finishes short writes.
 */
#include "platform/AllBytes.h"

#include <cerrno>
#include <cstddef>
#include <unistd.h>

namespace platform {

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A write that takes nothing sets no errno, so EIO ends the loop.
        if (written <= 0)
            return written < 0 ? errno : EIO;
        bytes.remove_prefix(std::size_t(written));
    }
    return 0;
}

int copyAll(int from, int to) {
    char buffer[65536];
    for (;;) {
        const ssize_t size = ::read(from, buffer, sizeof buffer);
        if (size < 0 && errno == EINTR)
            continue;
        // A size of zero is the end of the input.
        if (size <= 0)
            return size < 0 ? errno : 0;
        if (const int code = writeAll(to, {buffer, std::size_t(size)}))
            return code;
    }
}

} // namespace platform
