#include "platform/BackupCopy.h"

#include "platform/AllBytes.h"
#include "platform/NativePath.h"
#include "platform/SaveSteps.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

QByteArray copyName(const QByteArray& path, int attempt) {
    if (attempt == 0)
        return path + '~';
    return path + ".~" + QByteArray::number(attempt) + '~';
}

// Puts the copy's name on the disk too: without it a crash of the whole machine could keep
// the copy's contents but lose its name. A folder that cannot be opened is left as it is.
void syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// 0 or the system's error number. A file system that cannot rename without replacing is
// given a second link instead, which never replaces either.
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

// The copy is written under a temporary name and takes its own only once it is whole and
// flushed: a crash at any moment leaves no copy, or a whole one, never a part that a later
// save would take for one of the user's.
BackupCopy::BackupCopy(const QByteArray& path) {
    const int old = ::open(path.constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (old < 0)
        return;
    struct stat status;
    if (::fstat(old, &status) == 0 && create(path) && !(fill(old, status) && name(path)))
        discard();
    ::close(old);
}

BackupCopy::~BackupCopy() {
    if (fd_ < 0)
        return;
    ::close(fd_);
    if (!kept_)
        ::unlink(name_.constData());
}

int BackupCopy::putBack(int fd) const {
    if (::lseek(fd_, 0, SEEK_SET) != 0 || ::lseek(fd, 0, SEEK_SET) != 0)
        return errno;
    if (const int code = copyAll(fd_, fd))
        return code;
    if (::ftruncate(fd, size_) != 0 || ::fsync(fd) != 0)
        return errno;
    return 0;
}

bool BackupCopy::create(const QByteArray& path) {
    const QByteArray folder = folderOf(path);
    for (;;) {
        name_ = temporaryNameIn(folder);
        fd_ = ::open(name_.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd_ >= 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
}

// The copy is readable by whoever could read the file and by nobody else: it never has more
// permission bits than the file, and as root it keeps the file's owner and group (anyone
// else may not give a file away, and keeps the copy as their own).
bool BackupCopy::fill(int old, const struct stat& status) {
    size_ = status.st_size;
    if (::fchown(fd_, status.st_uid, status.st_gid) != 0 && errno != EPERM)
        return false;
    return ::fchmod(fd_, status.st_mode & 0666) == 0 && copyAll(old, fd_) == 0 && ::fsync(fd_) == 0;
}

// Gives the whole copy the first free name of an editor's copy; a name that is taken, even
// since the last look, is never replaced.
bool BackupCopy::name(const QByteArray& path) {
    for (int attempt = 0;; ++attempt) {
        const QByteArray name = copyName(path, attempt);
        const int code = renameWithoutReplacing(name_, name);
        if (code == 0) {
            name_ = name;
            syncFolder(folderOf(name_));
            return true;
        }
        if (code != EEXIST)
            return false;
    }
}

void BackupCopy::discard() {
    ::close(std::exchange(fd_, -1));
    ::unlink(name_.constData());
}

} // namespace platform
