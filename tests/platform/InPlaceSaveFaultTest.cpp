#include "TracedChild.h"
#include "platform/SafeFile.h"
#include "platform/SaveNotices.h"
#include "platform/StreamingFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileInfo>

#include <memory>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <tuple>
#include <unistd.h>

namespace {

const QByteArray OldBytes = "old contents, longer than the new ones";
const QByteArray NewBytes = "new contents";
const QByteArray UsersCopy = "the user's own copy";
// More than a full disk takes, while the old contents still fit.
const QByteArray TooManyBytes(1000, 'x');

// A target the save writes in place, or replaces, in a folder of its own.
struct Setting {
    const char* name;
    std::function<void(const TempFolder&)> arrange;
    ChildLimits limits;
    // Where the old contents are copied before the target is written in place, in the
    // target's folder or, where that takes no new file, in the user's state folder; none when
    // the target is replaced by a new file.
    const char* copy;
    bool copyInStateFolder = false;
};

void PrintTo(const Setting& setting, std::ostream* out) {
    *out << setting.name;
}

QByteArray nativePath(const TempFolder& folder, const char* name) {
    return QFile::encodeName(folder.path(QString::fromUtf8(name)));
}

void writeOld(const TempFolder& folder, mode_t mode = 0644) {
    TempFolder::write(folder.path("target"), OldBytes);
    chmod(nativePath(folder, "target"), mode);
}

void hardLink(const TempFolder& folder) {
    link(nativePath(folder, "target"), nativePath(folder, "other name"));
}

const Setting settings[] = {
    {"HardLinkedFile",
     [](const TempFolder& f) {
         writeOld(f);
         hardLink(f);
     },
     {.timeLimit = 20},
     "target~"},
    {"HardLinkedFileBesideAnEditorsCopy",
     [](const TempFolder& f) {
         writeOld(f);
         hardLink(f);
         TempFolder::write(f.path("target~"), UsersCopy);
     },
     {.timeLimit = 20},
     "target.~1~"},
    {"HardLinkedFileBesideTwoEditorsCopies",
     [](const TempFolder& f) {
         writeOld(f);
         hardLink(f);
         TempFolder::write(f.path("target~"), UsersCopy);
         TempFolder::write(f.path("target.~1~"), UsersCopy);
     },
     {.timeLimit = 20},
     "target.~2~"},
    {"AnotherUsersFileInAStickyFolder",
     [](const TempFolder& f) {
         chmod(QFile::encodeName(f.path()), 01777);
         writeOld(f, 0666);
     },
     {.unprivileged = true, .timeLimit = 20},
     "target~"},
    {"WritableFileInAReadOnlyFolder",
     [](const TempFolder& f) {
         writeOld(f, 0666);
         chmod(QFile::encodeName(f.path()), 0555);
     },
     {.unprivileged = true, .timeLimit = 20},
     "veltrane/target~",
     true},
    {"PlainFileReplacedByANewOne",
     [](const TempFolder& f) { writeOld(f); },
     {.timeLimit = 20},
     nullptr},
};

// How the bytes are saved: all at once, or as a sweep's table is, written as they come.
struct Writer {
    const char* name;
    std::string (*save)(const QString& target, const QByteArray& bytes);
};

std::string saveWhole(const QString& target, const QByteArray& bytes) {
    try {
        platform::saveWholeFile(target, bytes);
        return "saved";
    } catch (const std::exception& error) {
        return error.what();
    }
}

std::string saveStreaming(const QString& target, const QByteArray& bytes) {
    platform::StreamingFile file(target);
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    int code = file.open();
    for (std::size_t at = 0; code == 0 && at < text.size(); at += 5)
        code = file.write(text.substr(at, 5));
    if (code == 0)
        code = file.commit();
    return code == 0 ? "saved" : "failed: " + std::to_string(code);
}

const Writer writers[] = {{"Whole", saveWhole}, {"Streaming", saveStreaming}};

void PrintTo(const Writer& writer, std::ostream* out) {
    *out << writer.name;
}

// The calls that work on files and whose failure a save has to cope with. A file that the
// system refuses to remove stays behind whatever the program does, so unlink is not among them.
bool isFileCall(long number) {
    static const long calls[] = {
        SYS_openat,     SYS_read,      SYS_write,      SYS_pread64,   SYS_pwrite64,   SYS_lseek,
        SYS_close,      SYS_fsync,     SYS_ftruncate,  SYS_fallocate, SYS_fchown,     SYS_fchmod,
        SYS_newfstatat, SYS_fstat,     SYS_statfs,     SYS_faccessat, SYS_faccessat2, SYS_readlink,
        SYS_rename,     SYS_renameat2, SYS_link,       SYS_linkat,    SYS_fcntl,      SYS_flock,
        SYS_mkdir,      SYS_mkdirat,   SYS_getdents64, SYS_statx,
    };
    return std::find(std::begin(calls), std::end(calls), number) != std::end(calls);
}

// The files under a folder, the folders themselves left out, by their paths inside it.
QStringList filesUnder(const TempFolder& folder) {
    QStringList files;
    QDirIterator it(folder.path(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(folder.path().size() + 1);
    files.sort();
    return files;
}

class InPlaceSaveFaults : public ::testing::TestWithParam<std::tuple<Setting, Writer>> {
protected:
    void SetUp() override {
        if (geteuid() != 0)
            GTEST_SKIP() << "the settings change owners and switch users, which needs root";
        const TracedRun run = fresh().run([](std::size_t, long) { return SyscallFault::None; });
        if (!run.traced)
            GTEST_SKIP() << "this system lets no process be traced";
        ASSERT_EQ(run.result, "saved");
        ASSERT_FALSE(run.calls.empty());
    }

    static const Setting& setting() { return std::get<0>(GetParam()); }

    // One save in a folder set up anew, with a state folder of its own.
    struct Trial {
        const Setting& setting;
        const Writer& writer;
        TempFolder folder;
        TempFolder state;

        TracedRun run(const SyscallFaultPlan& plan) const {
            return runTraced(
                setting.limits,
                [this] {
                    useStateFolder();
                    return writer.save(folder.path("target"), NewBytes);
                },
                plan);
        }
        // The next save of the target, refused for a full disk once it has begun: what it
        // leaves is what it found, after whatever it put right first.
        std::string saveRefusedForAFullDisk() const {
            ChildLimits limits = setting.limits;
            limits.fileSizeLimit = 64;
            return runInChild(limits, [this] {
                useStateFolder();
                return saveWhole(folder.path("target"), TooManyBytes);
            });
        }
        void useStateFolder() const {
            setenv("XDG_STATE_HOME", QFile::encodeName(state.path()).constData(), 1);
        }
        QByteArray target() const { return TempFolder::read(folder.path("target")); }
        QByteArray copy() const {
            return TempFolder::read(
                (setting.copyInStateFolder ? state : folder).path(setting.copy));
        }
    };
    static Trial fresh() {
        Trial trial{setting(), std::get<1>(GetParam()), {}, {}};
        setting().arrange(trial.folder);
        return trial;
    }
};

std::string describe(const char* what, std::size_t at, const TracedRun& run) {
    return std::string(what) + " at call " + std::to_string(at) + " (system call " +
           (run.calls.size() > at ? std::to_string(run.calls[at]) : std::string("none")) + ")";
}

// Whether a name is one an editor gives a copy of the target.
bool isCopyName(const QString& name) {
    return name.startsWith("target~") || name.startsWith("target.~");
}

// A kill at a file call, counted over file calls alone: a kill between two file calls leaves
// the files as a kill at the next does, and counting them alone keeps the trials in step
// however the memory allocator's own calls fall.
SyscallFaultPlan atFileCall(std::size_t at, SyscallFault fault) {
    return [at, fault, fileCalls = std::size_t(0)](std::size_t, long number) mutable {
        return isFileCall(number) && fileCalls++ == at ? fault : SyscallFault::None;
    };
}

// Killed at any system call, the save leaves the old contents in the target, or the new
// contents, or the old contents whole in the copy, which a copy of the user's never is.
// The next save of the target puts them back before it writes, so that one refused on the
// way leaves them as they were, and leaves nothing of the killed save behind.
TEST_P(InPlaceSaveFaults, KilledAtAnyCallLeavesTheOldContentsToBePutBack) {
    const QStringList before = fresh().folder.entries();
    int copyHeldThem = 0;
    for (std::size_t at = 0;; ++at) {
        const Trial trial = fresh();
        const TracedRun run = trial.run(atFileCall(at, SyscallFault::Kill));
        const std::string where = "killed at file call " + std::to_string(at) + " (system call " +
                                  (run.killed ? std::to_string(run.calls.back()) : "none") + ")";
        for (const QString& entry : trial.folder.entries()) {
            if (isCopyName(entry)) {
                EXPECT_EQ(TempFolder::read(trial.folder.path(entry)),
                          before.contains(entry) ? UsersCopy : OldBytes)
                    << where << ": " << entry.toStdString();
            }
        }
        const QByteArray target = trial.target();
        if (!run.killed) {
            EXPECT_EQ(run.result, "saved");
            EXPECT_EQ(target, NewBytes);
            break;
        }
        const bool whole = target == OldBytes || target == NewBytes;
        if (!whole) {
            ASSERT_NE(setting().copy, nullptr)
                << where << ": the target holds \"" << target.data() << '"';
            EXPECT_EQ(trial.copy(), OldBytes) << where;
            ++copyHeldThem;
        }
        EXPECT_EQ(trial.saveRefusedForAFullDisk(), "Disk full") << where;
        if (whole)
            EXPECT_TRUE(trial.target() == OldBytes || trial.target() == NewBytes) << where;
        else
            EXPECT_EQ(trial.target(), OldBytes) << where;
        if (setting().copy) {
            EXPECT_EQ(trial.folder.entries(), before) << where;
            EXPECT_EQ(filesUnder(trial.state), QStringList()) << where;
        }
    }
    // The kills did reach the moments where only the copy holds the old contents.
    if (setting().copy) {
        EXPECT_GT(copyHeldThem, 0);
    }
}

// A hang-up, an interrupt or a request to terminate at any call of the save ends the program,
// but only once the target is whole, old or new, and nothing is left beside it or in the state
// folder.
TEST_P(InPlaceSaveFaults, SignalAtAnyCallEndsTheProgramOnceTheTargetIsWhole) {
    const SyscallFault faults[] = {SyscallFault::HangUp, SyscallFault::Interrupt,
                                   SyscallFault::Terminate};
    const int sent[] = {SIGHUP, SIGINT, SIGTERM};
    const QStringList before = fresh().folder.entries();
    for (std::size_t at = 0;; ++at) {
        const Trial trial = fresh();
        const TracedRun run = trial.run(atFileCall(at, faults[at % 3]));
        const std::string where = describe("signalled", at, run);
        EXPECT_TRUE(trial.target() == OldBytes || trial.target() == NewBytes) << where;
        EXPECT_EQ(trial.folder.entries(), before) << where;
        EXPECT_EQ(filesUnder(trial.state), QStringList()) << where;
        if (run.result == "saved")
            break;
        ASSERT_EQ(run.endedBy, sent[at % 3]) << where << ": " << run.result;
    }
}

// A save whose one system call fails either saves, or reports the failure with the target as
// it was; either way nothing is left beside the target or in the state folder.
TEST_P(InPlaceSaveFaults, OneFailingCallLeavesTheOldFileOrSavesAndNothingBeside) {
    const QStringList before = fresh().folder.entries();
    for (std::size_t at = 0;; ++at) {
        const Trial trial = fresh();
        const TracedRun run = trial.run([at](std::size_t index, long number) {
            return index == at && isFileCall(number) ? SyscallFault::FailWithEIO
                                                     : SyscallFault::None;
        });
        const std::string where = describe("failed", at, run);
        ASSERT_FALSE(run.killed) << where;
        if (run.result == "saved")
            EXPECT_EQ(trial.target(), NewBytes) << where;
        else
            EXPECT_EQ(trial.target(), OldBytes) << where << ": " << run.result;
        EXPECT_EQ(trial.folder.entries(), before) << where;
        EXPECT_EQ(filesUnder(trial.state), QStringList()) << where;
        if (run.calls.size() <= at)
            break;
    }
}

// A disk that fails for good from some call on: the save reports it, and the old contents
// stay in the target or, when they could not be put back, in the copy.
TEST_P(InPlaceSaveFaults, DiskFailingForGoodKeepsTheOldContentsSomewhere) {
    for (std::size_t from = 0;; ++from) {
        const Trial trial = fresh();
        const TracedRun run = trial.run([from](std::size_t index, long number) {
            return index >= from && isFileCall(number) ? SyscallFault::FailWithEIO
                                                       : SyscallFault::None;
        });
        const std::string where = describe("failing from", from, run);
        ASSERT_FALSE(run.killed) << where;
        if (run.result == "saved") {
            EXPECT_EQ(trial.target(), NewBytes) << where;
        } else if (trial.target() != OldBytes) {
            ASSERT_NE(setting().copy, nullptr) << where << ": " << run.result;
            EXPECT_EQ(trial.copy(), OldBytes) << where;
        }
        if (run.calls.size() <= from)
            break;
    }
}

// A hard-linked target killed while only its copy holds the old contents, with the state
// folder its save used.
struct KilledSave {
    TempFolder folder;
    TempFolder state;

    // What saving another file tells the user; "none" when it tells nothing.
    std::string noticesOfAnotherSave() const {
        return runInChild({.timeLimit = 20}, [this] {
            setenv("XDG_STATE_HOME", QFile::encodeName(state.path()).constData(), 1);
            std::string told = "none";
            platform::setSaveNoticeHook([&](const QString& text) { told = text.toStdString(); });
            const TempFolder elsewhere;
            saveWhole(elsewhere.path("other"), NewBytes);
            return told;
        });
    }
    QString real(const char* name) const {
        return QFileInfo(folder.path()).canonicalFilePath() + '/' + QString::fromUtf8(name);
    }
};

std::unique_ptr<KilledSave> killedWhileOnlyTheCopyHoldsTheOldContents() {
    for (std::size_t at = 0; at < 200; ++at) {
        auto killed = std::make_unique<KilledSave>();
        writeOld(killed->folder);
        hardLink(killed->folder);
        const TracedRun run = runTraced(
            {.timeLimit = 20},
            [&] {
                setenv("XDG_STATE_HOME", QFile::encodeName(killed->state.path()).constData(), 1);
                return saveWhole(killed->folder.path("target"), NewBytes);
            },
            atFileCall(at, SyscallFault::Kill));
        const QByteArray target = TempFolder::read(killed->folder.path("target"));
        if (!run.killed)
            break;
        if (target != OldBytes && target != NewBytes)
            return killed;
    }
    return nullptr;
}

// A save of another file names the copy of a target whose save was cut short, and leaves the
// target for its own next save, since other programs may have written it meanwhile; once the
// target is gone, the copy is named a last time and kept, and its record forgotten.
TEST(InterruptedSave, ItsCopyIsNamedByOtherSavesAndKeptOnceTheTargetIsGone) {
    if (geteuid() != 0)
        GTEST_SKIP() << "tracing a child needs root here";
    const std::unique_ptr<KilledSave> killed = killedWhileOnlyTheCopyHoldsTheOldContents();
    ASSERT_NE(killed, nullptr) << "no kill left the old contents in the copy alone";
    const QByteArray corrupt = TempFolder::read(killed->folder.path("target"));
    const std::string notice = "A save of \"" + killed->real("target").toStdString() +
                               "\" was interrupted; its old contents are kept in \"" +
                               killed->real("target~").toStdString() + '"';
    EXPECT_EQ(killed->noticesOfAnotherSave(), notice);
    EXPECT_EQ(TempFolder::read(killed->folder.path("target")), corrupt);

    unlink(nativePath(killed->folder, "target"));
    unlink(nativePath(killed->folder, "other name"));
    EXPECT_EQ(killed->noticesOfAnotherSave(), notice);
    EXPECT_EQ(killed->noticesOfAnotherSave(), "none");
    EXPECT_EQ(TempFolder::read(killed->folder.path("target~")), OldBytes);
    EXPECT_EQ(filesUnder(killed->state), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Settings, InPlaceSaveFaults,
                         ::testing::Combine(::testing::ValuesIn(settings),
                                            ::testing::ValuesIn(writers)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

} // namespace
