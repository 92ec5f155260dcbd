/*
 * Saves a picture file over targets of many kinds and checks what is left in the folder. Each row
 * of the table sets up a scratch folder as root, lets a child process save under its own user and
 * limits, and then inspects the result from the parent. The child hands back only a string,
 * "saved" or the error's message. The Scene must outlive the check, as it holds the folder and the
 * FIFO's reading end.
 */
#include "platform/SafeFile.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// At 38 bytes against 12, a save that forgot to cut the file would leave a tail of old text
// behind.
const QByteArray OldBytes = "old contents, longer than the new ones";
const QByteArray NewBytes = "new contents";
// More than a full disk takes, while the old contents still fit.
const QByteArray TooManyBytes(1000, 'x');
constexpr uid_t Nobody = 65534;

// The folder a case is played in, with what the case set up there.
struct Scene {
    TempFolder folder;
    // Set when this system does not let the test build the case.
    std::string skip;
    // The reading end of a FIFO, for the case that has a reader.
    int reader = -1;

    ~Scene() {
        if (reader >= 0)
            close(reader);
    }

    QString path(const char* name) const { return folder.path(QString::fromUtf8(name)); }
    QByteArray native(const char* name) const { return QFile::encodeName(path(name)); }
    QString oldFile(const char* name, mode_t mode = 0644) const {
        TempFolder::write(path(name), OldBytes);
        chmod(native(name), mode);
        return path(name);
    }
    // A failed mknod only sets skip and the path is still returned; the test body looks at skip
    // once the set-up is over.
    QString device(const char* name, unsigned minor) {
        if (mknod(native(name), S_IFCHR | 0666, makedev(1, minor)) != 0)
            skip = std::string("mknod is not permitted here (") + std::strerror(errno) +
                   "), so a device node cannot be made in a scratch folder";
        return path(name);
    }
    // lstat describes a link itself, which the checks with S_ISLNK rely on; stat would report the
    // file behind it.
    struct stat status(const char* name) const {
        struct stat result {};
        lstat(native(name), &result);
        return result;
    }
    QString linkTarget(const char* name) const { return QFileInfo(path(name)).symLinkTarget(); }
};

struct SaveCase {
    const char* name;
    // Sets the case up and gives the name to save to.
    std::function<QString(Scene&)> arrange;
    ChildLimits limits;
    // "saved", or a part of the error's message.
    const char* outcome;
    // What must hold afterwards.
    std::function<void(const Scene&)> check;
    QByteArray bytes = NewBytes;
};

void PrintTo(const SaveCase& saveCase, std::ostream* out) {
    *out << saveCase.name;
}

std::string saveAndCatch(const QString& path, const QByteArray& bytes) {
    try {
        platform::savePictureFile(path, bytes);
        return "saved";
    } catch (const std::exception& error) {
        return error.what();
    }
}

constexpr ChildLimits AsRoot{.timeLimit = 20};
constexpr ChildLimits AsNobody{.unprivileged = true, .timeLimit = 20};
// The 64 bytes lie between the 38 old ones, which fit, and the 1000 that a save tries to write.
constexpr ChildLimits OnAFullDisk{.fileSizeLimit = 64, .timeLimit = 20};

class SafeFileSave : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SafeFileSave, KeepsWhatTheUserWouldNotice) {
    if (geteuid() != 0)
        GTEST_SKIP() << "the cases switch users and change owners, which needs root";
    const SaveCase& saveCase = GetParam();
    Scene scene;
    // Still root in the parent here, so whatever the set-up creates belongs to root unless it is
    // handed over with chown.
    const QString target = saveCase.arrange(scene);
    if (!scene.skip.empty())
        GTEST_SKIP() << scene.skip;
    const std::string result = runInChild(saveCase.limits, [&] {
        // Fixes the mode of new files whatever umask the tests were started with: 0666 without 022
        // is 0644.
        umask(022);
        return saveAndCatch(target, saveCase.bytes);
    });
    if (std::strcmp(saveCase.outcome, "saved") == 0)
        EXPECT_EQ(result, "saved");
    else
        EXPECT_NE(result.find(saveCase.outcome), std::string::npos) << result;
    saveCase.check(scene);
}

// In the last row 128 letters é take two bytes each in UTF-8, 256 in all, which is one byte too
// many although the count of characters is well below 255.
const SaveCase saveCases[] = {
    {"NewFileTakesTheUsualMode", [](Scene& s) { return s.path("new"); }, AsNobody, "saved",
     [](const Scene& s) {
         EXPECT_EQ(TempFolder::read(s.path("new")), NewBytes);
         EXPECT_EQ(s.status("new").st_mode & 07777, 0644u);
         EXPECT_EQ(s.status("new").st_uid, Nobody);
         EXPECT_EQ(s.folder.entries(), QStringList{"new"});
     }},
    {"WritableFileInAReadOnlyFolderIsWritten",
     [](Scene& s) {
         const QString target = s.oldFile("target", 0666);
         // Without write permission on the folder no temporary file can be made beside the target,
         // so the bytes have to go into the file itself.
         chmod(QFile::encodeName(s.folder.path()), 0555);
         return target;
     },
     AsNobody, "saved",
     [](const Scene& s) {
         EXPECT_EQ(TempFolder::read(s.path("target")), NewBytes);
         EXPECT_EQ(s.folder.entries(), QStringList{"target"});
     }},
    {"AnotherUsersFileInAStickyFolderKeepsItsOwner",
     [](Scene& s) {
         // In a sticky folder the unprivileged user may create files but not rename over one of
         // root's, so the target must be written in place and stays with uid 0.
         chmod(QFile::encodeName(s.folder.path()), 01777);
         return s.oldFile("target", 0666);
     },
     AsNobody, "saved",
     [](const Scene& s) {
         EXPECT_EQ(TempFolder::read(s.path("target")), NewBytes);
         EXPECT_EQ(s.status("target").st_uid, 0u);
         EXPECT_EQ(s.folder.entries(), QStringList{"target"});
     }},
    {"ReadOnlyFileIsRefusedAndKeptIntact", [](Scene& s) { return s.oldFile("target", 0444); },
     AsNobody, "Permission denied",
     [](const Scene& s) {
         // The first row shows that this user can create files here, so a rename over the target
         // could succeed; the refusal has to come from the file's own mode.
         EXPECT_EQ(TempFolder::read(s.path("target")), OldBytes);
         EXPECT_EQ(s.folder.entries(), QStringList{"target"});
     }},
    {"RootKeepsTheOwnerGroupAndModeOfAUsersFile",
     [](Scene& s) {
         const QString target = s.oldFile("target", 0640);
         chown(s.native("target"), Nobody, Nobody);
         return target;
     },
     AsRoot, "saved",
     [](const Scene& s) {
         const struct stat status = s.status("target");
         EXPECT_EQ(TempFolder::read(s.path("target")), NewBytes);
         // A replacement made by root would belong to root and carry a fresh mode unless both were
         // copied from the old file.
         EXPECT_EQ(status.st_uid, Nobody);
         EXPECT_EQ(status.st_gid, Nobody);
         EXPECT_EQ(status.st_mode & 07777, 0640u);
     }},
    {"HardLinkedTargetChangesUnderBothNames",
     [](Scene& s) {
         const QString target = s.oldFile("target");
         // Renaming a new file over the target would leave the other name with the old bytes and
         // the link count at 1.
         link(s.native("target"), s.native("other name"));
         return target;
     },
     AsRoot, "saved",
     [](const Scene& s) {
         EXPECT_EQ(TempFolder::read(s.path("target")), NewBytes);
         EXPECT_EQ(TempFolder::read(s.path("other name")), NewBytes);
         EXPECT_EQ(s.status("target").st_nlink, 2u);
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
    {"FifoWithoutAReaderIsRefusedAtOnce",
     [](Scene& s) {
         // Opening a FIFO for writing normally waits for a reader; a non-blocking open fails with
         // ENXIO instead, whose text is the one expected here.
         mkfifo(s.native("fifo"), 0666);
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
         // O_NONBLOCK lets the reading end open before a writer exists. It stays open in the
         // parent, so the bytes wait in the pipe after the child has ended.
         s.reader = open(s.native("fifo"), O_RDONLY | O_NONBLOCK);
         return s.path("fifo");
     },
     AsRoot, "saved",
     [](const Scene& s) {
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
         // The second name calls for writing in place, so here the old bytes must survive a
         // failure in the very file being written.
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
    {"NameOfMoreThan255BytesIsRefused", [](Scene& s) { return s.folder.path(QString(128, u'é')); },
     AsRoot, "File name too long",
     [](const Scene& s) { EXPECT_TRUE(s.folder.entries().isEmpty()); }},
};

// GoogleTest takes only letters, digits and underscores in these names and wants each to be
// different.
INSTANTIATE_TEST_SUITE_P(Cases, SafeFileSave, ::testing::ValuesIn(saveCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
