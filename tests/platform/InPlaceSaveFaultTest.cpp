#include "TracedChild.h"
#include "platform/SafeFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const QByteArray OldBytes = "old contents, longer than the new ones";
const QByteArray NewBytes = "new contents";
const QByteArray UsersCopy = "the user's own copy";

// A target the save writes in place, or replaces, in a folder of its own.
struct Setting {
    const char* name;
    std::function<void(const TempFolder&)> arrange;
    ChildLimits limits;
    // Where the old contents are copied before the target is written in place; none when it
    // is replaced by a new file.
    const char* copy;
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
    {"PlainFileReplacedByANewOne",
     [](const TempFolder& f) { writeOld(f); },
     {.timeLimit = 20},
     nullptr},
};

std::string save(const TempFolder& folder) {
    try {
        platform::saveWholeFile(folder.path("target"), NewBytes);
        return "saved";
    } catch (const std::exception& error) {
        return error.what();
    }
}

// The calls that work on files and whose failure a save has to cope with. A file that the
// system refuses to remove stays behind whatever the program does, so unlink is not among them.
bool isFileCall(long number) {
    static const long calls[] = {
        SYS_openat,     SYS_read,      SYS_write,     SYS_pread64,   SYS_pwrite64,   SYS_lseek,
        SYS_close,      SYS_fsync,     SYS_ftruncate, SYS_fallocate, SYS_fchown,     SYS_fchmod,
        SYS_newfstatat, SYS_fstat,     SYS_statfs,    SYS_faccessat, SYS_faccessat2, SYS_readlink,
        SYS_rename,     SYS_renameat2, SYS_link,      SYS_fcntl,
    };
    return std::find(std::begin(calls), std::end(calls), number) != std::end(calls);
}

class InPlaceSaveFaults : public ::testing::TestWithParam<Setting> {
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

    // One save in a folder set up anew.
    struct Trial {
        const Setting& setting;
        TempFolder folder;

        TracedRun run(const SyscallFaultPlan& plan) const {
            return runTraced(
                setting.limits, [this] { return save(folder); }, plan);
        }
        QByteArray target() const { return TempFolder::read(folder.path("target")); }
        QByteArray copy() const { return TempFolder::read(folder.path(setting.copy)); }
    };
    Trial fresh() const {
        Trial trial{GetParam(), {}};
        GetParam().arrange(trial.folder);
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

// Killed at any system call, the save leaves the old contents in the target, or the new
// contents, or the old contents whole in the copy beside it; an editor's copy of the user's
// is never touched, and a copy left behind is never less than whole, as a later save would
// take it for one of the user's. Each trial kills one file call later, until the save ends
// before the kill: a kill between two file calls leaves the files as a kill at the next
// does, and counting file calls alone keeps the trials in step however the memory
// allocator's own calls fall.
TEST_P(InPlaceSaveFaults, KilledAtAnyCallLeavesTheOldOrTheNewContents) {
    const Setting& setting = GetParam();
    const QStringList before = fresh().folder.entries();
    int copyHeldThem = 0;
    for (std::size_t at = 0;; ++at) {
        const Trial trial = fresh();
        std::size_t fileCalls = 0;
        const TracedRun run = trial.run([at, &fileCalls](std::size_t, long number) {
            return isFileCall(number) && fileCalls++ == at ? SyscallFault::Kill
                                                           : SyscallFault::None;
        });
        const std::string where = "killed at file call " + std::to_string(at) + " (system call " +
                                  (run.killed ? std::to_string(run.calls.back()) : "none") + ")";
        const QByteArray target = trial.target();
        for (const QString& entry : trial.folder.entries()) {
            if (isCopyName(entry)) {
                EXPECT_EQ(TempFolder::read(trial.folder.path(entry)),
                          before.contains(entry) ? UsersCopy : OldBytes)
                    << where << ": " << entry.toStdString();
            }
        }
        if (!run.killed) {
            EXPECT_EQ(run.result, "saved");
            EXPECT_EQ(target, NewBytes);
            break;
        }
        if (target == OldBytes || target == NewBytes)
            continue;
        ASSERT_NE(setting.copy, nullptr)
            << where << ": the target holds \"" << target.data() << '"';
        EXPECT_EQ(trial.copy(), OldBytes) << where;
        ++copyHeldThem;
    }
    // The kills did reach the moments where only the copy holds the old contents.
    if (setting.copy) {
        EXPECT_GT(copyHeldThem, 0);
    }
}

// A save whose one system call fails either saves, or reports the failure with the target as
// it was; either way nothing is left beside the target.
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
            ASSERT_NE(GetParam().copy, nullptr) << where << ": " << run.result;
            EXPECT_EQ(trial.copy(), OldBytes) << where;
        }
        if (run.calls.size() <= from)
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, InPlaceSaveFaults, ::testing::ValuesIn(settings),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
