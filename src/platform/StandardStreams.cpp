#include "platform/StandardStreams.h"

#include "platform/Errors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
bool outputClosed = false;
} // namespace

void holdStandardStreams() {
    // Each closed place, taken in order, is the lowest free descriptor the system gives.
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        if (fd != STDOUT_FILENO) {
            ::open("/dev/null", (fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) | O_NOCTTY);
            continue;
        }
        // A reading end takes no write; with its writing end closed it never blocks a read.
        int ends[2];
        if (::pipe(ends) != 0)
            continue;
        ::close(ends[1]);
        outputClosed = ends[0] == STDOUT_FILENO;
    }
}

int standardOutputFailure(int code) {
    return outputClosed && code == EBADF ? StandardOutputIsClosed : code;
}

bool isHeldStandardOutput(const struct stat& file) {
    struct stat held;
    return outputClosed && ::fstat(STDOUT_FILENO, &held) == 0 && held.st_dev == file.st_dev &&
           held.st_ino == file.st_ino;
}

} // namespace platform
