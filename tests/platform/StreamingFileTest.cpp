/*
 * Checks that a streamed save shows its target either the old contents or all of the new ones,
 * whether it ends in a commit, an error, a dropped file or a kill. Most tests fill a temporary
 * folder, send the same rows through open, write and commit, then compare contents, mode, inode
 * number and the names left in the folder. Steps that change the whole process, such as a umask, a
 * size limit or a system call filter, run in a child so that later tests don't inherit them.
 * Standard output is the exception to the rule: its bytes pass on before the commit.
 */
#include "platform/StreamingFile.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QByteArray OldBytes = "old contents\n";
// More than one piece the file gathers before it writes, so that some of it is on the disk
// before the end.
const std::string Row(100, 'r');
// 1000 rows of 100 bytes make 100000 bytes, which is also well past the 20000 byte limit of the
// full disk tests.
constexpr int Rows = 1000;

struct stat statusOf(const QString& path) {
    // Zeroed first, so a path that can't be read gives mode 0 and inode 0 instead of stray memory.
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

// Opens, writes every row, and commits; "saved", or the first step that failed and why.
std::string stream(const platform::SaveTarget& target, int rows = Rows) {
    // An early return below destroys the file without a commit, so a failed step also tests that
    // giving up leaves the target alone.
    platform::StreamingFile file(target);
    if (const int code = file.open())
        return "open: " + std::string(std::strerror(code));
    for (int i = 0; i < rows; ++i)
        if (const int code = file.write(Row))
            return "write: " + std::string(std::strerror(code));
    if (const int code = file.commit())
        return "commit: " + std::string(std::strerror(code));
    return "saved";
}

// The contents a complete stream() of the same number of rows must leave behind.
QByteArray allRows(int rows = Rows) {
    QByteArray bytes;
    for (int i = 0; i < rows; ++i)
        bytes += QByteArray::fromStdString(Row);
    return bytes;
}

TEST(StreamingFile, NewFileAppearsOnlyWhenCompleteWithTheUsualMode) {
    TempFolder folder;
    const std::string result = runInChild({.timeLimit = 20}, [&] {
        // The usual mode is 0666 less the umask: 0666 without 027 is the 0640 expected below. A
        // umask belongs to the whole process, hence the child.
        umask(027);
        platform::StreamingFile file(folder.path("table.csv"));
        if (file.open() != 0)
            return std::string("not opened");
        for (int i = 0; i < Rows; ++i)
            file.write(Row);
        // Pushes the gathered bytes out before the folder is listed, so the empty list shows that
        // written data has no name yet, not merely that nothing was written.
        file.flush();
        const QString seenBefore = folder.entries().join(',');
        return file.commit() == 0 ? "before: [" + seenBefore.toStdString() + "]" : "not saved";
    });
    EXPECT_EQ(result, "before: []");
    EXPECT_EQ(folder.entries(), QStringList({"table.csv"}));
    EXPECT_EQ(TempFolder::read(folder.path("table.csv")), allRows());
    EXPECT_EQ(statusOf(folder.path("table.csv")).st_mode & 07777, 0640u);
}

TEST(StreamingFile, PlainFileIsReplacedByANewOneOfItsMode) {
    TempFolder folder;
    const QString target = folder.path("table.csv");
    TempFolder::write(target, OldBytes);
    // An unusual mode, which a common umask such as 022 would not give a new file (that gives
    // 0644), so finding 0604 afterwards shows it was carried over.
    chmod(QFile::encodeName(target).constData(), 0604);
    const ino_t oldInode = statusOf(target).st_ino;
    EXPECT_EQ(stream(target), "saved");
    EXPECT_EQ(TempFolder::read(target), allRows());
    EXPECT_EQ(statusOf(target).st_mode & 07777, 0604u);
    EXPECT_NE(statusOf(target).st_ino, oldInode);
    EXPECT_EQ(folder.entries(), QStringList({"table.csv"}));
}

// Two names of one file keep being one file: both show the new contents.
TEST(StreamingFile, HardLinkedFileIsWrittenInPlace) {
    TempFolder folder;
    const QString target = folder.path("table.csv");
    TempFolder::write(target, OldBytes);
    ASSERT_EQ(link(QFile::encodeName(target).constData(),
                   QFile::encodeName(folder.path("other name")).constData()),
              0);
    // Replacing the file would give this name a new inode and leave "other name" with the old
    // bytes, so the number must stay the same here, unlike for a plain file.
    const ino_t oldInode = statusOf(target).st_ino;
    EXPECT_EQ(stream(target), "saved");
    EXPECT_EQ(TempFolder::read(target), allRows());
    EXPECT_EQ(TempFolder::read(folder.path("other name")), allRows());
    EXPECT_EQ(statusOf(target).st_ino, oldInode);
    EXPECT_EQ(folder.entries(), QStringList({"other name", "table.csv"}));
}

// A folder that takes no new file: the new contents wait in the system's temporary folder.
TEST(StreamingFile, WritableFileInAReadOnlyFolderIsWrittenInPlace) {
    if (geteuid() != 0)
        GTEST_SKIP() << "root can write any folder, and only root can give a file to nobody";
    TempFolder folder;
    QDir(folder.path()).mkdir("shelf");
    const QString target = folder.path("shelf/table.csv");
    TempFolder::write(target, OldBytes);
    // The file is open to everyone while its folder, at 0555, lets nobody but root add a name.
    // Writing in place is then the one way left to save.
    chmod(QFile::encodeName(target).constData(), 0666);
    chmod(QFile::encodeName(folder.path("shelf")).constData(), 0555);
    const TempFolder state;
    // The child has to give up root, which would pass over the folder's mode. The environment
    // variable is set inside it and so ends with it.
    EXPECT_EQ(runInChild({.unprivileged = true, .timeLimit = 20},
                         [&] {
                             setenv("XDG_STATE_HOME", QFile::encodeName(state.path()).constData(),
                                    1);
                             return stream(target);
                         }),
              "saved");
    EXPECT_EQ(TempFolder::read(target), allRows());
    EXPECT_EQ(QDir(folder.path("shelf")).entryList(QDir::Files | QDir::Hidden),
              QStringList({"table.csv"}));
}

TEST(StreamingFile, WithoutACommitTheTargetStaysAsItWas) {
    TempFolder folder;
    TempFolder::write(folder.path("old.csv"), OldBytes);
    for (const char* name : {"old.csv", "new.csv"}) {
        platform::StreamingFile file(folder.path(name));
        ASSERT_EQ(file.open(), 0) << name;
        for (int i = 0; i < Rows; ++i)
            ASSERT_EQ(file.write(Row), 0);
        // Gets bytes out of the process first, so that the destructor at the end of this round has
        // written data to discard, both for an existing target and for a new one.
        ASSERT_EQ(file.flush(), 0);
    }
    EXPECT_EQ(TempFolder::read(folder.path("old.csv")), OldBytes);
    EXPECT_EQ(folder.entries(), QStringList({"old.csv"}));
}

struct FullDiskCase {
    const char* name;
    void (*arrange)(const TempFolder&);
};

void PrintTo(const FullDiskCase& fullDiskCase, std::ostream* out) {
    *out << fullDiskCase.name;
}

class StreamingFileOnAFullDisk : public ::testing::TestWithParam<FullDiskCase> {};

TEST_P(StreamingFileOnAFullDisk, FailsLeavingTheTargetAndNothingBeside) {
    TempFolder folder;
    GetParam().arrange(folder);
    // Taken after the arrangement, so one comparison serves a folder with no file, with one, and
    // with two names of one file.
    const QStringList entries = folder.entries();
    const QByteArray before = TempFolder::read(folder.path("table.csv"));
    const std::string result = runInChild({.fileSizeLimit = 20000, .timeLimit = 20},
                                          [&] { return stream(folder.path("table.csv")); });
    // The error must come from a write, not from the commit: the rows pass 20000 bytes long before
    // the last one.
    EXPECT_EQ(result, "write: " + std::string(std::strerror(EFBIG)));
    EXPECT_EQ(TempFolder::read(folder.path("table.csv")), before);
    EXPECT_EQ(folder.entries(), entries);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, StreamingFileOnAFullDisk,
    ::testing::Values(FullDiskCase{"NewFile", [](const TempFolder&) {}},
                      FullDiskCase{"PlainFile",
                                   [](const TempFolder& f) {
                                       TempFolder::write(f.path("table.csv"), OldBytes);
                                   }},
                      FullDiskCase{"HardLinkedFile",
                                   [](const TempFolder& f) {
                                       TempFolder::write(f.path("table.csv"), OldBytes);
                                       // A second name leads to writing in place, where the old
                                       // contents are most at risk: the failure has to come before
                                       // any of them is overwritten.
                                       link(QFile::encodeName(f.path("table.csv")).constData(),
                                            QFile::encodeName(f.path("other")).constData());
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// A child that has written part of the file and waits; the test kills it there.
pid_t childKilledMidway(const QString& target) {
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        platform::StreamingFile file(target);
        if (file.open() != 0)
            _exit(1);
        for (int i = 0; i < Rows; ++i)
            file.write(Row);
        file.flush();
        // The byte tells the parent that the rows are flushed, so the kill can't come before there
        // is something to leave behind.
        const char byte = 'x';
        if (write(ready[1], &byte, 1) != 1)
            _exit(1);
        // Never returns, so neither a commit nor the destructor runs and any tidying is left to
        // the system.
        for (;;)
            pause();
    }
    // With the parent's copy of the write end closed, a child that exits early ends the read below
    // with 0 bytes instead of leaving it waiting.
    close(ready[1]);
    char byte = 0;
    const bool wrote = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // A process number counts as success only if the child reported its rows and then died by the
    // signal; callers test for more than 0.
    return wrote && WIFSIGNALED(status) ? child : -1;
}

TEST(StreamingFile, KilledMidwayLeavesTheTargetAndNothingBeside) {
    TempFolder folder;
    TempFolder::write(folder.path("old.csv"), OldBytes);
    EXPECT_GT(childKilledMidway(folder.path("old.csv")), 0);
    EXPECT_GT(childKilledMidway(folder.path("new.csv")), 0);
    EXPECT_EQ(TempFolder::read(folder.path("old.csv")), OldBytes);
    EXPECT_EQ(folder.entries(), QStringList({"old.csv"}));
}

// Makes every open of a file without a name fail as on a file system that has none.
bool refuseUnnamedFiles() {
    // Jumps count the instructions to skip. A call other than openat skips 3 and lands on the last
    // line, which allows it. For openat, the third argument is tested: with the bit set the next
    // line answers EOPNOTSUPP, without it 1 is skipped and the call is allowed.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
        // The flags' low half, which holds O_TMPFILE's own bit.
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args) + 2 * sizeof(__u64)),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_TMPFILE & ~O_DIRECTORY, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    // Without root, the kernel takes a filter only after no-new-privileges is set, so the order
    // matters. A filter can't be removed again, so this must be called in a child.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

TEST(StreamingFile, WithoutUnnamedFilesANamedOneTakesItsPlaceAndGoes) {
    TempFolder folder;
    TempFolder::write(folder.path("old.csv"), OldBytes);
    const std::string result = runInChild({.timeLimit = 20}, [&] {
        if (!refuseUnnamedFiles())
            return std::string("no filter");
        std::string seen;
        for (const char* name : {"old.csv", "new.csv"}) {
            platform::StreamingFile file(folder.path(name));
            file.open();
            file.write(Row);
            file.flush();
            // Counts the target's folder while the file is open: old.csv and its named file make
            // 2, then the saved old.csv and the one for new.csv make 2 again.
            seen += std::to_string(folder.entries().size()) + " ";
            if (name == std::string("old.csv"))
                file.commit();
        }
        return seen;
    });
    // A named file beside each target while it is written, gone once it is saved or given up.
    EXPECT_EQ(result, "2 2 ");
    EXPECT_EQ(TempFolder::read(folder.path("old.csv")), QByteArray::fromStdString(Row));
    EXPECT_EQ(folder.entries(), QStringList({"old.csv"}));
}

// Each piece written reaches standard output before the file is committed.
TEST(StreamingFile, StandardOutputTakesEachPieceAsItIsFlushed) {
    int output[2];
    // Holds the child between its two pieces: it waits for a byte here, so what the parent reads
    // first can't have been sent by the commit.
    int go[2];
    ASSERT_EQ(pipe(output), 0);
    ASSERT_EQ(pipe(go), 0);
    // The child must not pass on what this process printed before.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(go[1]);
        platform::StreamingFile file(platform::SaveTarget::standardOutput());
        file.open();
        file.write("first\n");
        file.flush();
        char byte = 0;
        // A result other than 1 means the parent is gone. The exit codes tell the endings apart: 1
        // for no go-ahead, 2 for a failed commit.
        if (read(go[0], &byte, 1) != 1)
            _exit(1);
        file.write("second\n");
        _exit(file.commit() == 0 ? 0 : 2);
    }
    close(output[1]);
    close(go[0]);
    // Zero filled and longer than the piece, so the 6 bytes of "first\n" end in a null and can be
    // compared as a string.
    char text[16] = {};
    EXPECT_EQ(read(output[0], text, sizeof text), 6);
    EXPECT_STREQ(text, "first\n");
    EXPECT_EQ(write(go[1], "x", 1), 1);
    char rest[16] = {};
    EXPECT_EQ(read(output[0], rest, sizeof rest), 7);
    EXPECT_STREQ(rest, "second\n");
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    close(output[0]);
    close(go[1]);
}

} // namespace
