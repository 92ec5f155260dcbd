#include "platform/SaveSteps.h"

#include "platform/Errors.h"
#include "platform/FileNameCheck.h"
#include "platform/NativePath.h"
#include "platform/PipeTargets.h"
#include "platform/StandardStreams.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace platform {

namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int MaxLinkHops = 40;

int nameError(const QByteArray& native) {
    switch (fileNameProblem(native)) {
    case FileNameProblem::None:
        return 0;
    case FileNameProblem::ControlCharacter:
        return EINVAL;
    case FileNameProblem::NameTooLong:
    case FileNameProblem::PathTooLong:
        return ENAMETOOLONG;
    }
    return EINVAL;
}

// The system's own links to open files (/proc/self/fd/1, which /dev/stdout names) point at
// names such as "pipe:[1234]" that are no path. Opened themselves, they open the very file
// they stand for, which a new file put in its place would not be.
bool isLinkToAnOpenFile(const QByteArray& link) {
    struct statfs system;
    return ::statfs(folderOf(link).constData(), &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

// Follows symbolic links to the name the last one points at, which need not exist yet:
// saving writes that file and leaves every link as it is.
int followLinks(QByteArray& path) {
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat link;
        if (::lstat(path.constData(), &link) != 0 || !S_ISLNK(link.st_mode) ||
            isLinkToAnOpenFile(path))
            return 0;
        char target[PATH_MAX];
        const ssize_t size = ::readlink(path.constData(), target, sizeof target);
        if (size < 0)
            return errno;
        if (size == ssize_t(sizeof target))
            return ENAMETOOLONG;
        const QByteArray pointsAt(target, size);
        path = pointsAt.startsWith('/') ? pointsAt : folderOf(path) + '/' + pointsAt;
    }
    return ELOOP;
}

// The cause for which a FIFO or a socket is refused where pipe targets are not allowed.
int pipeRefusal(mode_t mode) {
    if (pipeTargetsAllowed())
        return 0;
    if (S_ISFIFO(mode))
        return TargetIsAPipe;
    if (S_ISSOCK(mode))
        return TargetIsASocket;
    return 0;
}

} // namespace

int resolveTarget(const QByteArray& native, ResolvedTarget& target) {
    target.path = native;
    if (const int code = nameError(target.path))
        return code;
    if (const int code = followLinks(target.path))
        return code;
    if (::stat(target.path.constData(), &target.status) != 0)
        return errno == ENOENT ? 0 : errno;
    target.exists = true;
    if (isHeldStandardOutput(target.status))
        return StandardOutputIsClosed;
    if (const int code = pipeRefusal(target.status.st_mode))
        return code;
    if (::access(target.path.constData(), W_OK) != 0)
        return errno;
    return 0;
}

// Changing the owner clears set-user-ID bits, so the mode comes after it.
bool takeOwnerAndMode(int fd, const struct stat& target) {
    return ::fchown(fd, target.st_uid, target.st_gid) == 0 &&
           ::fchmod(fd, target.st_mode & 07777) == 0;
}

int openToWriteInPlace(const QByteArray& path, int& fd) {
    // A FIFO that nobody reads would block the thread in open(); without O_NONBLOCK it
    // fails at once with ENXIO instead.
    fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return errno;
    return 0;
}

QByteArray temporaryNameIn(const QByteArray& folder) {
    return folder + "/.veltrane-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
}

} // namespace platform
