#include "platform/SafeFile.h"

#include "platform/AllBytes.h"
#include "platform/BackupCopy.h"
#include "platform/Errors.h"
#include "platform/FileNameCheck.h"
#include "platform/NativePath.h"
#include "platform/PipeTargets.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int MaxLinkHops = 40;
constexpr int NewFileMode = 0666;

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

// Reserves the new length before the first byte changes: a full disk then fails the save
// while the file still holds all its old contents.
int rewrite(int fd, std::string_view bytes) {
    if (!bytes.empty()) {
        const int code = ::posix_fallocate(fd, 0, off_t(bytes.size()));
        // A file system that cannot reserve space is written all the same.
        if (code != 0 && code != EOPNOTSUPP)
            return code;
    }
    if (const int code = writeAll(fd, bytes))
        return code;
    if (::ftruncate(fd, off_t(bytes.size())) != 0 || ::fsync(fd) != 0)
        return errno;
    return 0;
}

} // namespace

SafeFile::SafeFile(const SaveTarget& name) : name_(name), target_(name.native()) {}

SafeFile::~SafeFile() {
    closeFile();
    if (!temporary_.isEmpty())
        ::unlink(temporary_.constData());
}

int SafeFile::open() {
    return name_.isStandardOutput() ? openStandardOutput() : openNamed();
}

int SafeFile::commit(std::string_view bytes) {
    int code = 0;
    if (name_.isStandardOutput())
        code = writeToStandardOutput(bytes);
    else
        code = temporary_.isEmpty() ? writeInPlace(bytes) : writeAndRename(bytes);
    closeFile();
    return code;
}

// Renaming a new file over the target is atomic, but the new file is a different file:
// it has one name, our owner and our mode. So a target is replaced that way only when
// nobody could tell: a plain file with a single name whose owner, group and permission
// bits the new file can take over, in a folder that takes a new file. Every other target
// is written in place, which keeps its links, owner and mode, and keeps a device a device.
int SafeFile::openNamed() {
    if (const int code = nameError(target_))
        return code;
    if (const int code = followLinks(target_))
        return code;
    struct stat target;
    if (::stat(target_.constData(), &target) != 0)
        return errno == ENOENT ? createTemporary(NewFileMode) : errno;
    if (const int code = pipeRefusal(target.st_mode))
        return code;
    if (::access(target_.constData(), W_OK) != 0)
        return errno;
    if (S_ISREG(target.st_mode) && target.st_nlink == 1 && openTwin(target))
        return 0;
    return openInPlace(target);
}

// A descriptor of its own, so that closing it leaves standard output open.
int SafeFile::openStandardOutput() {
    fd_ = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    return fd_ < 0 ? errno : 0;
}

// A new file beside the target that owns what the target owns and has its mode.
bool SafeFile::openTwin(const struct stat& target) {
    if (createTemporary(S_IRUSR | S_IWUSR) != 0)
        return false;
    // Changing the owner clears set-user-ID bits, so the mode comes after it.
    if (::fchown(fd_, target.st_uid, target.st_gid) == 0 &&
        ::fchmod(fd_, target.st_mode & 07777) == 0)
        return true;
    closeFile();
    ::unlink(temporary_.constData());
    temporary_.clear();
    return false;
}

int SafeFile::openInPlace(const struct stat& target) {
    regular_ = S_ISREG(target.st_mode);
    // A FIFO that nobody reads would block the thread in open(); without O_NONBLOCK it
    // fails at once with ENXIO instead.
    fd_ = ::open(target_.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0)
        return errno;
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return errno;
    return 0;
}

int SafeFile::createTemporary(int mode) {
    const QByteArray folder = folderOf(target_);
    for (;;) {
        // A short name of its own, so that a target name close to the limit still fits.
        const QByteArray name =
            folder + "/.veltrane-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd_ = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ >= 0) {
            temporary_ = name;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
}

// A plain file keeps its old contents in a copy beside it until the new ones are flushed;
// a save that fails puts them back, and keeps the copy only when that fails too. Where no
// copy can be made (a read-only folder, among others: see BackupCopy.h), the file is written
// with its new length reserved only, as it always was.
int SafeFile::writeInPlace(std::string_view bytes) {
    if (!regular_)
        return writeAll(fd_, bytes);
    BackupCopy copy(target_);
    const int code = rewrite(fd_, bytes);
    if (code != 0 && copy.made() && copy.putBack(fd_) != 0)
        copy.keep();
    return code;
}

int SafeFile::writeAndRename(std::string_view bytes) {
    if (const int code = writeAll(fd_, bytes))
        return code;
    if (::fsync(fd_) != 0)
        return errno;
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0)
        return errno;
    if (::rename(temporary_.constData(), target_.constData()) != 0)
        return errno;
    temporary_.clear();
    return 0;
}

// What the program printed before through the C library's buffer comes first.
int SafeFile::writeToStandardOutput(std::string_view bytes) {
    if (std::fflush(stdout) != 0)
        return errno;
    return writeAll(fd_, bytes);
}

void SafeFile::closeFile() {
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
}

void savePictureFile(const SaveTarget& name, const QByteArray& bytes) {
    SafeFile file(name);
    if (const int code = file.open())
        throw EFCreateError(name.shown().toStdString(), code);
    if (const int code = file.commit(std::string_view(bytes.constData(), bytes.size())))
        throw EInOutError(code);
}

} // namespace platform
