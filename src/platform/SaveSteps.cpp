#include "platform/SaveSteps.h"

#include "platform/Errors.h"
#include "platform/FileNameCheck.h"
#include "platform/NativePath.h"
#include "platform/PipeTargets.h"
#include "platform/StandardStreams.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <linux/magic.h>
#include <string>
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

// How open() says that a file system, or the kernel, makes no file without a name.
bool takesNoUnnamedFile(int code) {
    return code == EOPNOTSUPP || code == EISDIR || code == EINVAL;
}

// A file system that cannot rename without replacing is given a second link instead, which
// never replaces either.
int renameWithoutReplacing(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL)
        return errno;
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    ::unlink(from.constData());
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

int createNewFileIn(const QByteArray& folder, int mode, int& fd, QByteArray& temporary) {
    fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    if (fd >= 0)
        return 0;
    if (!takesNoUnnamedFile(errno))
        return errno;
    for (;;) {
        const QByteArray name = temporaryNameIn(folder);
        fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            temporary = name;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
}

int nameNewFile(int fd, QByteArray& temporary, const QByteArray& name) {
    if (temporary.isEmpty())
        return linkUnnamed(fd, name);
    const int code = renameWithoutReplacing(temporary, name);
    if (code == 0)
        temporary.clear();
    return code;
}

int putNewFileInPlace(int fd, QByteArray& temporary, const QByteArray& target, bool replacing) {
    if (::fsync(fd) != 0)
        return errno;
    if (temporary.isEmpty()) {
        if (!replacing) {
            const int code = linkUnnamed(fd, target);
            // A file of that name made meanwhile is replaced, as a rename replaces it.
            if (code != EEXIST)
                return code;
        }
        for (;;) {
            const QByteArray name = temporaryNameIn(folderOf(target));
            const int code = linkUnnamed(fd, name);
            if (code == 0) {
                temporary = name;
                break;
            }
            if (code != EEXIST)
                return code;
        }
    }
    if (::rename(temporary.constData(), target.constData()) != 0)
        return errno;
    temporary.clear();
    return 0;
}

// The file is linked through its entry in /proc, which anyone may do. Without /proc, the
// descriptor itself names it, which only a process with CAP_DAC_READ_SEARCH may.
int linkUnnamed(int fd, const QByteArray& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != ENOENT)
        return errno;
    return ::linkat(fd, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

int syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int code = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return code;
}

} // namespace platform
