/*
 * Checks the wording of platform errors and their way to the user. An error code becomes an
 * exception's message, runHandler catches what a handler throws, and errorReportText closes the
 * sentence before the report hook receives it. The hook is shared by the whole process, so a test
 * that sets it must put the former one back.
 */
#include "platform/ErrorReport.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cerrno>
#include <utility>

namespace {

// The last character is compared with '.' (0x2E): letters sort after it and gain a stop, while '-'
// (0x2D) and '.' itself do not. Empty text stays empty.
TEST(ErrorReport, AddsAFullStopOnlyAfterCharactersThatSortAfterIt) {
    EXPECT_EQ(platform::errorReportText("File access denied"), "File access denied.");
    EXPECT_EQ(platform::errorReportText("Broken pipe"), "Broken pipe.");
    EXPECT_EQ(platform::errorReportText("Done."), "Done.");
    EXPECT_EQ(platform::errorReportText("Odd -"), "Odd -");
    EXPECT_EQ(platform::errorReportText(""), "");
}

TEST(ErrorReport, RunHandlerReportsWhatEscapesAndGoesOn) {
    QStringList shown;
    const auto previous = platform::setErrorReportHook([&](const QString& text) { shown << text; });
    bool after = false;
    platform::runHandler([] { throw platform::EInOutError(EACCES); });
    platform::runHandler([&] { after = true; });
    // Put back before the checks, since the hook holds a reference to the local list.
    platform::setErrorReportHook(previous);
    EXPECT_EQ(shown, QStringList{"File access denied."});
    EXPECT_TRUE(after);
}

// The platform's own words where it has them, the system's description of every other
// cause, never a bare number.
TEST(Errors, InOutMessagesNameTheCause) {
    const std::pair<int, const char*> cases[] = {
        {EACCES, "File access denied"},
        {EPERM, "File access denied"},
        {EROFS, "File access denied"},
        {ENOSPC, "Disk full"},
        {EDQUOT, "Disk full"},
        {EFBIG, "Disk full"},
        {ENOENT, "No such file or directory"},
        {EISDIR, "Is a directory"},
        {ENAMETOOLONG, "File name too long"},
        {ELOOP, "Too many levels of symbolic links"},
        {ENXIO, "No such device or address"},
        {EPIPE, "Broken pipe"},
        {EBUSY, "Device or resource busy"},
        {EIO, "Input/output error"},
        {platform::TargetIsAPipe, "That name is a pipe, not a file"},
        {platform::TargetIsASocket, "That name is a socket, not a file"},
    };
    for (const auto& [code, message] : cases) {
        const platform::EInOutError error(code);
        EXPECT_STREQ(error.what(), message) << code;
        // Codes that share a message stay distinct here: EPERM is not turned into EACCES.
        EXPECT_EQ(error.code(), code);
    }
}

TEST(Errors, CreateErrorQuotesThePathAndDropsTrailingPeriods) {
    // Copied into a string because what() points into a temporary that is gone after this
    // statement.
    const std::string message = platform::EFCreateError("/tmp/x/graph.emf", ENOENT).what();
    EXPECT_EQ(message, "Cannot create file \"/tmp/x/graph.emf\". No such file or directory");
    EXPECT_STREQ(platform::EFCreateError("/tmp/x/fifo", platform::TargetIsAPipe).what(),
                 "Cannot create file \"/tmp/x/fifo\". That name is a pipe, not a file");
}

} // namespace
