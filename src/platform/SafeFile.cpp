#include "platform/SafeFile.h"

#include "platform/Errors.h"
#include "platform/FileNameCheck.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int MaxLinkHops = 40;
constexpr int NewFileMode = 0666;

int nameError(const QString& path) {
    switch (fileNameProblem(path)) {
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

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// Follows symbolic links to the name the last one points at, which need not exist yet:
// saving writes that file and leaves every link as it is.
int followLinks(QByteArray& path) {
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat link;
        if (::lstat(path.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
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

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        bytes.remove_prefix(std::size_t(written));
    }
    return 0;
}

} // namespace

SafeFile::SafeFile(const QString& path) : path_(path), target_(QFile::encodeName(path)) {}

SafeFile::~SafeFile() {
    closeFile();
    if (!temporary_.isEmpty())
        ::unlink(temporary_.constData());
}

// Renaming a new file over the target is atomic, but the new file is a different file:
// it has one name, our owner and our mode. So a target is replaced that way only when
// nobody could tell: a plain file with a single name whose owner, group and permission
// bits the new file can take over, in a folder that takes a new file. Every other target
// is written in place, which keeps its links, owner and mode, and keeps a device a device.
int SafeFile::open() {
    if (const int code = nameError(path_))
        return code;
    if (const int code = followLinks(target_))
        return code;
    struct stat target;
    if (::stat(target_.constData(), &target) != 0)
        return errno == ENOENT ? createTemporary(NewFileMode) : errno;
    if (::access(target_.constData(), W_OK) != 0)
        return errno;
    if (S_ISREG(target.st_mode) && target.st_nlink == 1 && openTwin(target))
        return 0;
    return openInPlace(target);
}

int SafeFile::commit(std::string_view bytes) {
    const int code = temporary_.isEmpty() ? writeInPlace(bytes) : writeAndRename(bytes);
    closeFile();
    return code;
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
    // A FIFO that nobody reads would block the window's thread in open(); without
    // O_NONBLOCK it fails at once with ENXIO instead.
    fd_ = ::open(target_.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0)
        return errno;
    if (::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK) != 0)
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

// Reserves the new length before the first byte changes: a full disk then fails the save
// while the file still holds all its old contents.
int SafeFile::writeInPlace(std::string_view bytes) {
    if (regular_ && !bytes.empty()) {
        const int code = ::posix_fallocate(fd_, 0, off_t(bytes.size()));
        // A file system that cannot reserve space is written all the same.
        if (code != 0 && code != EOPNOTSUPP)
            return code;
    }
    if (const int code = writeAll(fd_, bytes))
        return code;
    if (regular_ && (::ftruncate(fd_, off_t(bytes.size())) != 0 || ::fsync(fd_) != 0))
        return errno;
    return 0;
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

void SafeFile::closeFile() {
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
}

void savePictureFile(const QString& path, const QByteArray& bytes) {
    SafeFile file(path);
    if (const int code = file.open())
        throw EFCreateError(path.toStdString(), code);
    if (const int code = file.commit(std::string_view(bytes.constData(), bytes.size())))
        throw EInOutError(code);
}

} // namespace platform
