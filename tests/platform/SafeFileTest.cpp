/*
 * Plays a table of saves through platform::saveWholeFile and checks what each leaves on disk:
 * contents, owner, mode, links and stray files. For each row the test builds a Scene, lets the row
 * set up files there and name the target, runs the save in a child process under the row's limits,
 * then lets the row inspect the same Scene. Setting up and checking happen in the parent as root,
 * outside the child's limits, so a row can prepare and read files that the saving user could not.
 * The child hands back only a string, either "saved" or the error's message.
 */
#include "platform/SafeFile.h"
#include "platform/PipeTargets.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// At 38 bytes this outlasts the 12 of NewBytes, so a target rewritten in place without being cut
// to length would show 26 bytes of old tail and fail the comparison.
const QByteArray OldBytes = "old contents, longer than the new ones";
const QByteArray NewBytes = "new contents";
// More than a full disk takes, while the old contents still fit.
const QByteArray TooManyBytes(1000, 'x');
// Has to be the user that an unprivileged child runs as, since the checks expect files made by
// such a child to carry this owner.
constexpr uid_t Nobody = 65534;

// The folder a case is played in, with what the case set up there.
struct Scene {
    TempFolder folder;
    // The user's state folder, where a read-only folder's old contents are kept.
    TempFolder state;
    // Set when this system does not let the test build the case.
    std::string skip;
    // The reading end of a FIFO, for the cases that have a reader.
    int reader = -1;
    // Whether the save may write into a FIFO or a socket, as the command line may.
    bool pipesAllowed = false;

    // The body runs before the members are destroyed, so the FIFO's reading end is closed before
    // its folder goes.
    ~Scene() {
        if (reader >= 0)
            close(reader);
    }

    QString path(const char* name) const { return folder.path(QString::fromUtf8(name)); }
    // The file name as the bytes system calls take. The array is a temporary, so use it within the
    // same call rather than keeping a pointer into it.
    QByteArray native(const char* name) const { return QFile::encodeName(path(name)); }
    // Made by the test itself, so the file belongs to root until a case changes that. The mode is
    // set by a separate chmod because the umask does not cut that one down: 0666 stays 0666.
    QString oldFile(const char* name, mode_t mode = 0644) const {
        TempFolder::write(path(name), OldBytes);
        chmod(native(name), mode);
        return path(name);
    }
    // Makes a character device of major number 1, the memory devices on Linux, where minor 3 is
    // the null device and minor 7 the one whose writes fail for lack of space. A refusal ends up
    // in skip, which the test reads before it saves anything.
    QString device(const char* name, unsigned minor) {
        if (mknod(native(name), S_IFCHR | 0666, makedev(1, minor)) != 0)
            skip = std::string("mknod is not permitted here (") + std::strerror(errno) +
                   "), so a device node cannot be made in a scratch folder";
        return path(name);
    }
    // Uses lstat so that a symbolic link is reported as itself and not as the file it leads to.
    // For a missing name the result stays zeroed, which no file type check accepts.
    struct stat status(const char* name) const {
        struct stat result {};
        lstat(native(name), &result);
        return result;
    }
    // Gives an absolute path even for a link made with a relative one, so it can be compared with
    // path().
    QString linkTarget(const char* name) const { return QFileInfo(path(name)).symLinkTarget(); }
    // Binding creates the socket's node in the folder, and the node stays after the descriptor is
    // closed. The address starts zeroed and the copy stops one byte short, so the path is always
    // terminated.
    void socket(const char* name) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        std::strncpy(address.sun_path, native(name).constData(), sizeof address.sun_path - 1);
        if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            skip = std::string("a socket cannot be made here: ") + std::strerror(errno);
        close(fd);
    }
    // The names in the folder byte for byte, as the file system stores them.
    QList<QByteArray> nativeEntries() const {
        // Reads the directory directly because a name that is not valid text would not survive
        // conversion to a QString. The order is whatever the file system gives, unsorted.
        QList<QByteArray> names;
        DIR* folder = opendir(QFile::encodeName(this->folder.path()));
        while (const dirent* entry = readdir(folder))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names << QByteArray(entry->d_name);
        closedir(folder);
        return names;
    }
};

// One row of the table. The fields are filled by position, and bytes comes last with a default so
// that only rows needing other contents have to give it.
struct SaveCase {
    const char* name;
    // Sets the case up and gives the name to save to.
    std::function<platform::SaveTarget(Scene&)> arrange;
    ChildLimits limits;
    // "saved", or a part of the error's message.
    const char* outcome;
    // What must hold afterwards.
    std::function<void(const Scene&)> check;
    QByteArray bytes = NewBytes;
};

// Found by GoogleTest through the argument's namespace, so a failing case is shown by name instead
// of as raw bytes.
void PrintTo(const SaveCase& saveCase, std::ostream* out) {
    *out << saveCase.name;
}

// An exception cannot cross from the child to the parent, so it is turned into its message here.
std::string saveAndCatch(const platform::SaveTarget& path, const QByteArray& bytes) {
    try {
        platform::saveWholeFile(path, bytes);
        return "saved";
    } catch (const std::exception& error) {
        return error.what();
    }
}

constexpr ChildLimits AsRoot{.timeLimit = 20};
constexpr ChildLimits AsNobody{.unprivileged = true, .timeLimit = 20};
// The limit lies between the 38 bytes of OldBytes and the 1000 of TooManyBytes: a copy of the old
// contents can be made, while writing the large new ones fails.
constexpr ChildLimits OnAFullDisk{.fileSizeLimit = 64, .timeLimit = 20};

class SafeFileSave : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SafeFileSave, KeepsWhatTheUserWouldNotice) {
    if (geteuid() != 0)
        GTEST_SKIP() << "the cases switch users and change owners, which needs root";
    const SaveCase& saveCase = GetParam();
    Scene scene;
    // Runs before the child starts, so the file size limit does not apply to what a case prepares,
    // such as a 1000 byte target for a full disk.
    const platform::SaveTarget target = saveCase.arrange(scene);
    if (!scene.skip.empty())
        GTEST_SKIP() << scene.skip;
    const std::string result = runInChild(saveCase.limits, [&] {
        // Fixes the mode of new files whatever umask the test was started with: 0666 less 022
        // gives the 0644 that the first case expects. Like the two settings below, it is made in
        // the child and so does not carry over into the next case.
        umask(022);
        // Points the save at the scene's own state folder, which keeps the real user's out of the
        // test and lets a case look inside it.
        setenv("XDG_STATE_HOME", QFile::encodeName(scene.state.path()).constData(), 1);
        platform::setPipeTargetsAllowed(scene.pipesAllowed);
        return saveAndCatch(target, saveCase.bytes);
    });
    // Success must match in full, since an error message might contain the word "saved"; errors
    // are matched by a part, as the rest of the message may vary.
    if (std::strcmp(saveCase.outcome, "saved") == 0)
        EXPECT_EQ(result, "saved");
    else
        EXPECT_NE(result.find(saveCase.outcome), std::string::npos) << result;
    // Reached even when the outcome was wrong, because EXPECT does not stop the test, so a failure
    // also shows what happened to the files.
    saveCase.check(scene);
}

const SaveCase saveCases[] = {
    {"NewFileTakesTheUsualMode", [](Scene& s) { return s.path("new"); }, AsNobody, "saved",
     [](const Scene& s) {
         EXPECT_EQ(TempFolder::read(s.path("new")), NewBytes);
         // The mask keeps the permission, set-id and sticky bits and drops the file type.
         EXPECT_EQ(s.status("new").st_mode & 07777, 0644u);
         EXPECT_EQ(s.status("new").st_uid, Nobody);
         // A temporary file left behind would show up here as a second entry.
         EXPECT_EQ(s.folder.entries(), QStringList{"new"});
     }},
    {"WritableFileInAReadOnlyFolderIsWritten",
     [](Scene& s) {
         const QString target = s.oldFile("target", 0666);
         // Without write permission on the folder the child can create neither a replacement nor a
         // copy beside the target, but mode 0666 still lets it write the target itself.
         chmod(QFile::encodeName(s.folder.path()), 0555);
         return target;
     },
     AsNobody, "saved",
     [](const Scene& s) {
         EXPECT_EQ(TempFolder::read(s.path("target")), NewBytes);
         EXPECT_EQ(s.folder.entries(), QStringList{"target"});
         // The state folder is made for the user alone, and nothing is left in it.
         const QString kept = s.state.path("veltrane");
         EXPECT_EQ(QDir(kept).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                   QStringList());
         // An empty listing is also what a missing folder gives; the mode and owner read here
         // prove that the folder was really made.
         struct stat status {};
         lstat(QFile::encodeName(kept), &status);
         EXPECT_EQ(status.st_mode & 07777, 0700u);
         EXPECT_EQ(status.st_uid, Nobody);
     }},
    {"ReadOnlyFolderWithoutAStateFolderIsRefusedAndKeptIntact",
     [](Scene& s) {
         const QString target = s.oldFile("target", 0666);
         chmod(QFile::encodeName(s.folder.path()), 0555);
         // The state folder belongs to root, so 0755 keeps the child from creating anything in it.
         // With the target's folder closed too, no place is left for the copy.
         chmod(QFile::encodeName(s.state.path()), 0755);
         return target;
     },
     AsNobody, "No folder can keep the old contents while the file is rewritten",
     [](const Scene& s) {
         EXPECT_EQ(TempFolder::read(s.path("target")), OldBytes);
         EXPECT_EQ(s.folder.entries(), QStringList{"target"});
     }},
    {"AnotherUsersFileInAStickyFolderKeepsItsOwner",
     [](Scene& s) {
         // In a sticky folder the child may create files but not rename one over root's target, so
         // the save has to write in place, which 0666 permits.
         chmod(QFile::encodeName(s.folder.path()), 01777);
         return s.oldFile("target", 0666);
     },
     AsNobody, "saved",
     [](const Scene& s) {
         EXPECT_EQ(TempFolder::read(s.path("target")), NewBytes);
         // A new file put in the target's place would belong to the child's user.
         EXPECT_EQ(s.status("target").st_uid, 0u);
         EXPECT_EQ(s.folder.entries(), QStringList{"target"});
     }},
    {"ReadOnlyFileIsRefusedAndKeptIntact", [](Scene& s) { return s.oldFile("target", 0444); },
     AsNobody, "Permission denied",
     [](const Scene& s) {
         // The first case shows that this user can create files in such a folder, so it is the
         // target's own mode that must stop the save.
         EXPECT_EQ(TempFolder::read(s.path("target")), OldBytes);
         EXPECT_EQ(s.folder.entries(), QStringList{"target"});
     }},
    {"RootKeepsTheOwnerGroupAndModeOfAUsersFile",
     [](Scene& s) {
         const QString target = s.oldFile("target", 0640);
         // Each property now differs from what a fresh file made by root would get, so the checks
         // notice any that is not carried over.
         chown(s.native("target"), Nobody, Nobody);
         return target;
     },
     AsRoot, "saved",
     [](const Scene& s) {
         const struct stat status = s.status("target");
         EXPECT_EQ(TempFolder::read(s.path("target")), NewBytes);
         EXPECT_EQ(status.st_uid, Nobody);
         EXPECT_EQ(status.st_gid, Nobody);
         EXPECT_EQ(status.st_mode & 07777, 0640u);
     }},
    {"HardLinkedTargetChangesUnderBothNames",
     [](Scene& s) {
         const QString target = s.oldFile("target");
         // Replacing the target by a rename would leave the second name on the old file with the
         // old contents; only writing in place changes both.
         link(s.native("target"), s.native("other name"));
         return target;
     },
     AsRoot, "saved",
     [](const Scene& s) {
         EXPECT_EQ(TempFolder::read(s.path("target")), NewBytes);
         EXPECT_EQ(TempFolder::read(s.path("other name")), NewBytes);
         EXPECT_EQ(s.status("target").st_nlink, 2u);
         EXPECT_EQ(s.folder.entries(), QStringList({"other name", "target"}));
     }},
    {"InPlaceSaveLeavesAnEditorsCopyAlone",
     [](Scene& s) {
         const QString target = s.oldFile("target");
         link(s.native("target"), s.native("other name"));
         TempFolder::write(s.path("target~"), "the user's own copy");
         return target;
     },
     AsRoot, "saved",
     [](const Scene& s) {
         EXPECT_EQ(TempFolder::read(s.path("target")), NewBytes);
         // The usual name for the copy is taken here, so the save must work around it; the listing
         // below shows that its own copy was removed and this one was not.
         EXPECT_EQ(TempFolder::read(s.path("target~")), "the user's own copy");
         EXPECT_EQ(s.folder.entries(), QStringList({"other name", "target", "target~"}));
     }},
    {"WriteOnlyFileThatCannotBeCopiedIsWrittenInPlace",
     [](Scene& s) {
         // The sticky folder rules out replacing root's file, and mode 0222 lets the child write
         // it but not read it, so there is nothing to copy from.
         chmod(QFile::encodeName(s.folder.path()), 01777);
         return s.oldFile("target", 0222);
     },
     AsNobody, "saved",
     [](const Scene& s) {
         EXPECT_EQ(TempFolder::read(s.path("target")), NewBytes);
         EXPECT_EQ(s.status("target").st_uid, 0u);
         EXPECT_EQ(s.folder.entries(), QStringList{"target"});
     }},
    {"DiskTooFullForTheCopyRefusesTheSaveAndKeepsTheFile",
     [](Scene& s) {
         // The old contents are the large ones here and the 12 new bytes would fit, so it is the
         // copy that runs out of room, before the target is touched.
         TempFolder::write(s.path("target"), TooManyBytes);
         link(s.native("target"), s.native("other name"));
         return s.path("target");
     },
     OnAFullDisk, "Disk full",
     [](const Scene& s) {
         EXPECT_EQ(TempFolder::read(s.path("target")), TooManyBytes);
         EXPECT_EQ(s.folder.entries(), QStringList({"other name", "target"}));
     }},
    {"LinkToAFileStaysALinkAndItsFileIsWritten",
     [](Scene& s) {
         s.oldFile("real");
         symlink("real", s.native("link"));
         return s.path("link");
     },
     AsRoot, "saved",
     [](const Scene& s) {
         EXPECT_TRUE(S_ISLNK(s.status("link").st_mode));
         EXPECT_EQ(s.linkTarget("link"), s.path("real"));
         EXPECT_EQ(TempFolder::read(s.path("real")), NewBytes);
     }},
    {"LinkToAMissingFileCreatesThatFile",
     [](Scene& s) {
         // The link leads nowhere yet. The save must create the file it names, not put a file in
         // the link's place.
         symlink("made", s.native("link"));
         return s.path("link");
     },
     AsRoot, "saved",
     [](const Scene& s) {
         EXPECT_TRUE(S_ISLNK(s.status("link").st_mode));
         EXPECT_EQ(TempFolder::read(s.path("made")), NewBytes);
     }},
    {"DeviceStaysADevice", [](Scene& s) { return s.device("null", 3); }, AsRoot, "saved",
     [](const Scene& s) { EXPECT_TRUE(S_ISCHR(s.status("null").st_mode)); }},
    {"FullDeviceThroughALinkReportsDiskFull",
     [](Scene& s) {
         s.device("full", 7);
         symlink("full", s.native("link"));
         return s.path("link");
     },
     AsRoot, "Disk full",
     [](const Scene& s) {
         EXPECT_TRUE(S_ISCHR(s.status("full").st_mode));
         EXPECT_TRUE(S_ISLNK(s.status("link").st_mode));
     }},
    {"FifoHeldOpenButNotReadIsRefused",
     [](Scene& s) {
         mkfifo(s.native("fifo"), 0666);
         // O_NONBLOCK lets the open return without waiting for a writer. With a reader present,
         // the refusal cannot come from the lack of one.
         s.reader = open(s.native("fifo"), O_RDONLY | O_NONBLOCK);
         return s.path("fifo");
     },
     AsRoot, "That name is a pipe, not a file",
     [](const Scene& s) {
         // Nothing came through it.
         char received[256];
         // Zero means end of file: the pipe is empty and no writer holds it. Any byte that had
         // been sent would be returned instead.
         EXPECT_EQ(read(s.reader, received, sizeof received), 0);
         EXPECT_TRUE(S_ISFIFO(s.status("fifo").st_mode));
         EXPECT_EQ(s.folder.entries(), QStringList{"fifo"});
     }},
    {"LinkToAFifoIsRefused",
     [](Scene& s) {
         mkfifo(s.native("fifo"), 0666);
         symlink("fifo", s.native("link"));
         return s.path("link");
     },
     AsRoot, "That name is a pipe, not a file",
     [](const Scene& s) { EXPECT_TRUE(S_ISFIFO(s.status("fifo").st_mode)); }},
    {"SocketIsRefused",
     [](Scene& s) {
         s.socket("socket");
         return s.path("socket");
     },
     AsRoot, "That name is a socket, not a file",
     [](const Scene& s) { EXPECT_TRUE(S_ISSOCK(s.status("socket").st_mode)); }},
    // Where pipe targets are allowed, as on the command line:
    {"FifoWithoutAReaderIsRefusedAtOnce",
     [](Scene& s) {
         mkfifo(s.native("fifo"), 0666);
         // Takes the save past the refusal of pipes, so the error is the system's own for opening
         // a FIFO to write, without blocking, when nobody reads. A blocking open would wait until
         // the time limit.
         s.pipesAllowed = true;
         return s.path("fifo");
     },
     AsRoot, "No such device or address",
     [](const Scene& s) {
         EXPECT_TRUE(S_ISFIFO(s.status("fifo").st_mode));
         EXPECT_EQ(s.folder.entries(), QStringList{"fifo"});
     }},
    {"FifoWithAReaderPassesTheBytesOn",
     [](Scene& s) {
         mkfifo(s.native("fifo"), 0666);
         // The parent keeps this end open while the child runs, so the bytes wait in the pipe
         // after the writer has gone.
         s.reader = open(s.native("fifo"), O_RDONLY | O_NONBLOCK);
         s.pipesAllowed = true;
         return s.path("fifo");
     },
     AsRoot, "saved",
     [](const Scene& s) {
         // Zeroed so that the text made from it below ends right after the bytes received.
         char received[256] = {};
         EXPECT_EQ(read(s.reader, received, sizeof received), NewBytes.size());
         EXPECT_EQ(QByteArray(received), NewBytes);
         EXPECT_TRUE(S_ISFIFO(s.status("fifo").st_mode));
     }},
    {"FullDiskKeepsTheOldFile", [](Scene& s) { return s.oldFile("target"); }, OnAFullDisk,
     "Disk full",
     [](const Scene& s) {
         EXPECT_EQ(TempFolder::read(s.path("target")), OldBytes);
         EXPECT_EQ(s.folder.entries(), QStringList{"target"});
     },
     TooManyBytes},
    {"FullDiskKeepsTheOldFileWrittenInPlace",
     [](Scene& s) {
         const QString target = s.oldFile("target");
         // The second name forces the save to write in place. The 38 old bytes fit in the copy,
         // but the 1000 new ones break off in the target, so the old contents have to be put back.
         link(s.native("target"), s.native("other name"));
         return target;
     },
     OnAFullDisk, "Disk full",
     [](const Scene& s) {
         EXPECT_EQ(TempFolder::read(s.path("target")), OldBytes);
         EXPECT_EQ(s.folder.entries(), QStringList({"other name", "target"}));
     },
     TooManyBytes},
    {"NameWithALineBreakIsRefused", [](Scene& s) { return s.path("two\nlines"); }, AsRoot,
     "Invalid argument", [](const Scene& s) { EXPECT_TRUE(s.folder.entries().isEmpty()); }},
    {"NameThatIsNoValidTextIsTakenByteForByte",
     [](Scene& s) {
         // A lone byte E9 is not valid UTF-8, so the name is given as bytes and never passes
         // through a QString.
         return platform::SaveTarget::fromNative(QFile::encodeName(s.folder.path()) + "/caf\xe9");
     },
     AsRoot, "saved",
     [](const Scene& s) {
         EXPECT_EQ(s.nativeEntries(), QList<QByteArray>{"caf\xe9"});
         // Opened through a descriptor because QFile takes its names as text; AutoCloseHandle
         // makes the QFile close the descriptor.
         QFile file;
         const int fd = open(QFile::encodeName(s.folder.path()) + "/caf\xe9", O_RDONLY);
         ASSERT_TRUE(file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
         EXPECT_EQ(file.readAll(), NewBytes);
         // The toolkit removes no name it cannot read as text: the test does.
         unlink(QFile::encodeName(s.folder.path()) + "/caf\xe9");
     }},
    {"NameOfMoreThan255BytesIsRefused", [](Scene& s) { return s.folder.path(QString(128, u'é')); },
     AsRoot, "File name too long",
     [](const Scene& s) { EXPECT_TRUE(s.folder.entries().isEmpty()); }},
};

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SafeFileSave, ::testing::ValuesIn(saveCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
