#pragma once

#include <QByteArray>

#include <sys/stat.h>

namespace platform {

// The steps every safe save by a file's name takes before it writes (SafeFile.h,
// StreamingFile.h), each giving 0, the system's error number, or a cause of Errors.h.

// What the name stands for: the file its symbolic links lead to, which need not exist yet.
struct ResolvedTarget {
    QByteArray path;
    bool exists = false;
    // The file's status, where it exists.
    struct stat status {};
};

// Checks the name, follows its links, and refuses a target the user may not write, or a
// FIFO or a socket where pipe targets are not allowed.
int resolveTarget(const QByteArray& native, ResolvedTarget& target);

// Gives a new file the owner, group and mode of the target it is to replace; false where
// the system does not let it take them all.
bool takeOwnerAndMode(int fd, const struct stat& target);

// Opens an existing file, a device or a FIFO with a reader, to be written from its start
// as it is; fd is the new descriptor, or −1.
int openToWriteInPlace(const QByteArray& path, int& fd);

// A name for a new file in the folder, short so that a target name close to the limit
// still fits, and unlikely to be taken: the caller creates it exclusively and asks again
// when it was.
QByteArray temporaryNameIn(const QByteArray& folder);

} // namespace platform
