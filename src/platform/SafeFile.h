#pragma once

#include "platform/SaveTarget.h"
#include "platform/SignalHold.h"

#include <QByteArray>

#include <optional>
#include <string_view>

struct stat;

namespace platform {

// A file saved without losing what a user would notice. A plain file is replaced by a new
// file renamed over it, so a failed save leaves the old one as it was and no temporary
// file behind. Where a new file would change the target's owner, group, mode or links,
// or where the folder takes no new file, the target is written in place instead: its old
// contents are first copied, beside it or into the user's state folder, and a record of the
// save is made (BackupCopy.h), and its new length is reserved, so that neither a full disk nor
// a crash halfway loses them; the next save of the target puts back what a crash left
// (InterruptedSaves.h). A request to end the program (SIGINT, SIGTERM, SIGHUP) waits until the
// save is done and nothing of it is left beside the target (SignalHold.h). Symbolic links keep
// pointing where they pointed; devices and FIFOs stay what they are, and FIFOs and sockets are
// written only where pipe targets are allowed (PipeTargets.h). The system's links to open
// files, such as /dev/stdout, write the file they stand for; standard output itself is
// written from where it stands, after what the program printed before.
// Each step gives 0, the system's error number, or one of the causes of Errors.h.
class SafeFile {
public:
    explicit SafeFile(const SaveTarget& name);
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // Chooses how the target is replaced, and refuses one the user may not write, before
    // anything is written.
    int open();
    // Puts the bytes in place of the target's contents.
    int commit(std::string_view bytes);

private:
    int openNamed();
    int openStandardOutput();
    bool openTwin(const struct stat& target);
    int openInPlace(const struct stat& target);
    int createTemporary(int mode);
    int writeInPlace(std::string_view bytes);
    int writeAndRename(std::string_view bytes);
    int writeToStandardOutput(std::string_view bytes);
    void discardNewFile();
    void closeFile();

    // Goes last, once the temporary file is gone.
    std::optional<SignalHold> hold_;
    SaveTarget name_;
    // The file the name stands for, its symbolic links followed.
    QByteArray target_;
    // Whether a new file takes the target's place, and whether it replaces one.
    bool newFile_ = false;
    bool replacing_ = false;
    // The new file's name, where it has one.
    QByteArray temporary_;
    int fd_ = -1;
    bool regular_ = false;
};

// Creates or replaces a file (a picture, a report, a session) with the given bytes. Raises
// EFCreateError when the file cannot be created and EInOutError when writing it fails.
void saveWholeFile(const SaveTarget& name, const QByteArray& bytes);

} // namespace platform
