#pragma once

#include <QByteArray>

#include <sys/types.h>

struct stat;

namespace platform {

// A copy of a file's old contents beside it, made before the file is rewritten in place, so
// that a crash halfway leaves the old contents whole in one of the two: written and flushed
// to the disk, name included, before the first byte of the file changes. It is written under
// a temporary name and named only once whole, so a crash while it is made leaves no copy
// rather than part of one. It is named as editors name their copies, NAME~, or NAME.~1~,
// NAME.~2~, … when that name is taken, so that no file of the user's is ever overwritten. The copy
// is removed once the file is saved, or once its old contents are put back after a failed save;
// only a crash, or a failure that could not put them back, leaves it behind.
//
// No copy can be made where the folder takes no new file (a read-only folder), where the
// file may be written but not read, where the name leaves no room for the suffix, or where
// the disk has no room for it. The file is then written as before any copy existed: in
// place, its new length reserved first, which keeps it whole when the disk is full but not
// when the program is killed halfway.
class BackupCopy {
public:
    // Copies the file that path names, if a copy can be made.
    explicit BackupCopy(const QByteArray& path);
    // Removes the copy unless it is kept.
    ~BackupCopy();
    BackupCopy(const BackupCopy&) = delete;
    BackupCopy& operator=(const BackupCopy&) = delete;

    bool made() const { return fd_ >= 0; }
    // Writes the old contents back into the file open as fd, with their old length and
    // flushed; 0 or the system's error number.
    int putBack(int fd) const;
    // Leaves the copy where it is: it holds the only whole old contents.
    void keep() { kept_ = true; }

private:
    bool create(const QByteArray& path);
    bool fill(int old, const struct stat& status);
    bool name(const QByteArray& path);
    void discard();

    // The copy's name: a temporary one until the copy is whole.
    QByteArray name_;
    int fd_ = -1;
    off_t size_ = 0;
    bool kept_ = false;
};

} // namespace platform
