/*
 * Checks how an error becomes text for the user: the closing full stop, the hook that runHandler
 * reports an escaped exception to, and the messages built from errno values.
 */
#include "platform/ErrorReport.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cerrno>

namespace {

TEST(ErrorReport, AddsAFullStopOnlyAfterCharactersThatSortAfterIt) {
    EXPECT_EQ(platform::errorReportText("File access denied"), "File access denied.");
    EXPECT_EQ(platform::errorReportText("I/O error 32"), "I/O error 32.");
    EXPECT_EQ(platform::errorReportText("Done."), "Done.");
    // The last character is compared with '.' (0x2E): '-' is 0x2D and gets nothing, while 'd'
    // (0x64) and '2' (0x32) get a full stop.
    EXPECT_EQ(platform::errorReportText("Odd -"), "Odd -");
    EXPECT_EQ(platform::errorReportText(""), "");
}

TEST(ErrorReport, RunHandlerReportsWhatEscapesAndGoesOn) {
    QStringList shown;
    const auto previous = platform::setErrorReportHook([&](const QString& text) { shown << text; });
    bool after = false;
    platform::runHandler([] { throw platform::EInOutError(EACCES); });
    platform::runHandler([&] { after = true; });
    // The hook holds a reference to the local list, so it must be replaced before the test
    // returns.
    platform::setErrorReportHook(previous);
    EXPECT_EQ(shown, QStringList{"File access denied."});
    EXPECT_TRUE(after);
}

TEST(Errors, InOutMessagesNameTheCause) {
    EXPECT_STREQ(platform::EInOutError(EACCES).what(), "File access denied");
    EXPECT_STREQ(platform::EInOutError(ENOSPC).what(), "Disk full");
    EXPECT_STREQ(platform::EInOutError(EBUSY).what(),
                 ("I/O error " + std::to_string(EBUSY)).c_str());
}

TEST(Errors, CreateErrorQuotesThePathAndDropsTrailingPeriods) {
    const std::string message = platform::EFCreateError("/tmp/x/graph.emf", ENOENT).what();
    EXPECT_EQ(message, "Cannot create file \"/tmp/x/graph.emf\". No such file or directory");
}

} // namespace
