/*
 * Keeps on disk, as a small text file, what a save in place would need to be undone, and reads it
 * back later. A saver fills SaveRecordContents and calls create(), which writes, locks and names
 * the file; remove() deletes it when the save is over. A later process goes through take(), which
 * locks the file and parses it with fromText(), the inverse of text(). The open descriptor carries
 * the lock, so closing it without remove() leaves a record that can be taken.
 */
#include "platform/SaveRecord.h"

#include "platform/AllBytes.h"
#include "platform/SaveSteps.h"

#include <QList>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

constexpr const char* Heading = "veltrane save record 1";
constexpr const char* RecordPrefix = "saving-";
// A record is a few lines; anything longer is none of ours.
constexpr qsizetype LongestRecord = 65536;

// Without a birth time the two fields keep the caller's values, zeros in a fresh FileIdentity, so
// comparison then rests on device and number alone.
int identityFrom(const struct statx& status, FileIdentity& identity) {
    identity.device = makedev(status.stx_dev_major, status.stx_dev_minor);
    identity.number = status.stx_ino;
    if (status.stx_mask & STATX_BTIME) {
        identity.bornSeconds = status.stx_btime.tv_sec;
        identity.bornNanoseconds = status.stx_btime.tv_nsec;
    }
    return 0;
}

QByteArray identityText(const FileIdentity& identity) {
    return QByteArray::number(quint64(identity.device)) + ' ' +
           QByteArray::number(quint64(identity.number)) + ' ' +
           QByteArray::number(identity.bornSeconds) + ' ' +
           QByteArray::number(identity.bornNanoseconds);
}

// A field that is absent reads as empty and fails its conversion, so a short line is refused. The
// identity may be partly filled by then.
bool readIdentity(const QList<QByteArray>& fields, FileIdentity& identity) {
    bool ok[4] = {};
    identity.device = dev_t(fields.value(0).toULongLong(&ok[0]));
    identity.number = ino_t(fields.value(1).toULongLong(&ok[1]));
    identity.bornSeconds = fields.value(2).toLongLong(&ok[2]);
    identity.bornNanoseconds = fields.value(3).toUInt(&ok[3]);
    return ok[0] && ok[1] && ok[2] && ok[3];
}

// Stops at the end of the file or once past the limit, so it holds at most 65536 + 4096 bytes. A
// read error gives empty text, which fromText() refuses.
QByteArray readAll(int fd) {
    QByteArray text;
    char buffer[4096];
    for (ssize_t size;
         text.size() <= LongestRecord && (size = ::read(fd, buffer, sizeof buffer));) {
        if (size < 0) {
            if (errno == EINTR)
                continue;
            return {};
        }
        text.append(buffer, size);
    }
    return text;
}

} // namespace

int identityOf(int fd, FileIdentity& identity) {
    struct statx status;
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &status) != 0)
        return errno;
    return identityFrom(status, identity);
}

int identityAt(const QByteArray& path, FileIdentity& identity) {
    struct statx status;
    if (::statx(AT_FDCWD, path.constData(), 0, STATX_INO | STATX_BTIME, &status) != 0)
        return errno;
    return identityFrom(status, identity);
}

// Names are kept percent-encoded: a path may hold any byte but a slash's zero.
QByteArray SaveRecordContents::text() const {
    // A line break inside a path becomes %0A, so each value stays on its own line.
    return QByteArray(Heading) + '\n' + target.toPercentEncoding("/") + '\n' +
           identityText(targetIdentity) + '\n' + copy.toPercentEncoding("/") + '\n' +
           identityText(copyIdentity) + '\n' + QByteArray::number(qint64(size)) + '\n';
}

std::optional<SaveRecordContents> SaveRecordContents::fromText(const QByteArray& text) {
    const QList<QByteArray> lines = text.split('\n');
    // Six lines, each ended by a line break, split into seven parts with the last one empty; a
    // record cut short anywhere fails this test.
    if (lines.size() != 7 || lines[0] != Heading || !lines[6].isEmpty())
        return std::nullopt;
    SaveRecordContents contents;
    contents.target = QByteArray::fromPercentEncoding(lines[1]);
    contents.copy = QByteArray::fromPercentEncoding(lines[3]);
    bool sized = false;
    contents.size = off_t(lines[5].toLongLong(&sized));
    if (!sized || contents.size < 0 || !contents.target.startsWith('/') ||
        !contents.copy.startsWith('/') ||
        !readIdentity(lines[2].split(' '), contents.targetIdentity) ||
        !readIdentity(lines[4].split(' '), contents.copyIdentity))
        return std::nullopt;
    return contents;
}

// Device 2049 and number 255 give "saving-801-ff". The birth time stays out of the name.
QByteArray saveRecordPath(const QByteArray& folder, const FileIdentity& target) {
    return folder + '/' + RecordPrefix + QByteArray::number(quint64(target.device), 16) + '-' +
           QByteArray::number(quint64(target.number), 16);
}

bool isSaveRecordName(const QByteArray& name) {
    return name.startsWith(RecordPrefix);
}

SaveRecord::~SaveRecord() {
    close();
}

// Locked before it has a name, so that no other process ever sees it unlocked while its save
// runs; named without replacing, so that a second save of the same file finds the first.
int SaveRecord::create(const QByteArray& folder, const SaveRecordContents& contents) {
    contents_ = contents;
    QByteArray temporary;
    if (const int code = createNewFileIn(folder, S_IRUSR | S_IWUSR, fd_, temporary))
        return code;
    const QByteArray path = saveRecordPath(folder, contents.targetIdentity);
    int code = ::flock(fd_, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    if (code == 0)
        code = writeAll(fd_, contents.text().toStdString());
    if (code == 0 && ::fsync(fd_) != 0)
        code = errno;
    if (code == 0)
        code = nameNewFile(fd_, temporary, path);
    // nameNewFile() clears the temporary name on success, so this unlinks only what a failed step
    // left.
    if (!temporary.isEmpty())
        ::unlink(temporary.constData());
    if (code == 0) {
        // Set only once the file has its final name, because remove() does nothing without it.
        path_ = path;
        code = syncFolder(folder);
        if (code != 0)
            remove();
    }
    if (code != 0)
        close();
    // The name alone decides: a record left by an interrupted save gives EBUSY too, until it is
    // removed.
    return code == EEXIST ? EBUSY : code;
}

int SaveRecord::take(const QByteArray& path) {
    fd_ = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0)
        return errno;
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno == EWOULDBLOCK ? EBUSY : errno;
        close();
        return code;
    }
    // Put right by another process between the open and the lock.
    struct stat status;
    if (::fstat(fd_, &status) != 0 || status.st_nlink == 0) {
        close();
        return ENOENT;
    }
    // Set before parsing, so that after EINVAL the caller still holds the lock and can remove()
    // the unreadable record.
    path_ = path;
    const std::optional<SaveRecordContents> contents = SaveRecordContents::fromText(readAll(fd_));
    if (!contents)
        return EINVAL;
    contents_ = *contents;
    return 0;
}

// The record's removal reaches the disk before anything is done that it would undo.
void SaveRecord::remove() {
    if (path_.isEmpty())
        return;
    ::unlink(path_.constData());
    const qsizetype slash = path_.lastIndexOf('/');
    syncFolder(path_.left(slash));
    path_.clear();
    // The lock goes last: a process that opened the record earlier and locks it now finds no links
    // left, and take() gives ENOENT.
    close();
}

void SaveRecord::close() {
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
}

} // namespace platform
