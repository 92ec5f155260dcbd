#pragma once

#include "platform/SaveTarget.h"
#include "platform/SignalHold.h"

#include <QByteArray>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A file saved safely that is written as it is made, for output too long to keep in memory
// (a sweep's rows). The bytes go into a new file without a name in the target's folder
// (O_TMPFILE), which takes the target's name only once it is complete and flushed: until
// then the target is as it was, and a save that fails, or a process that is killed, even
// by SIGKILL, or a full disk, leaves no file behind. The new file keeps what a user would
// notice as SafeFile does: it replaces a plain file with a single name whose owner, group
// and mode it can take; any other plain file is written in place once the new contents are
// complete, after a copy of the old ones and a record of the save are made (BackupCopy.h),
// which the next save of the target puts back should the program be killed meanwhile. A
// request to end the program (SIGINT, SIGTERM, SIGHUP) that comes while the target is written
// waits until it is whole (SignalHold.h). Standard output, devices and FIFOs (where pipe
// targets are allowed) are written as the bytes come.
//
// Where the folder's file system takes no file without a name, the new file is an ordinary
// one with a name of its own beside the target (".veltrane-…"), removed when the save fails
// or the program is asked to end, which then fails the next write with EINTR; only a process
// killed before it could remove it leaves it behind.
// Each step gives 0, the system's error number, or one of the causes of Errors.h.
class StreamingFile {
public:
    explicit StreamingFile(const SaveTarget& name);
    // Without a commit, the new file goes and the target stays as it was.
    ~StreamingFile();
    StreamingFile(const StreamingFile&) = delete;
    StreamingFile& operator=(const StreamingFile&) = delete;

    // Chooses how the target is replaced, and refuses one the user may not write, before
    // anything is written.
    int open();
    // Adds bytes; they are passed on in large pieces, or when flushed.
    int write(std::string_view bytes);
    // Passes on every byte added so far: to standard output or a device at once.
    int flush();
    // Puts the new contents in place of the target's.
    int commit();

private:
    // Where the bytes go before the target has them.
    enum class Way {
        // Straight into the target: standard output, a device, a FIFO.
        Directly,
        // Into a new file that is then given the target's name.
        NewFile,
        // Into a new file that is then copied into the target, which keeps its identity.
        InPlace,
    };

    int openNamed();
    int openNewFile(int mode);
    int openForInPlace();
    int createNewFile(const QByteArray& folder, int mode);
    int nameNewFile();
    int copyIntoTarget();
    void discardNewFile();
    void closeFiles();

    // Held while a named new file exists; goes last, once the file is gone.
    std::optional<SignalHold> hold_;
    SaveTarget name_;
    // The file the name stands for, its symbolic links followed.
    QByteArray target_;
    Way way_ = Way::Directly;
    // Whether the target existed: the new file then replaces it by a rename.
    bool replacing_ = false;
    // Where the bytes are written.
    int fd_ = -1;
    // The target itself, open for writing, when it is written in place.
    int targetFd_ = -1;
    // The new file's name, where it has one.
    QByteArray temporary_;
    std::string pending_;
};

} // namespace platform
