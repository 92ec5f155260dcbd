#include "platform/Handlers.h"
#include "platform/ErrorReport.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using platform::AfterHandlers;
using platform::runHandler;

TEST(AfterHandlers, RunsOnceTheOutermostHandlerReturnsAndNotAfterItGoes) {
    std::string told;
    {
        const AfterHandlers listener(
            [&] { told += platform::Handlers::instance().running() ? 'R' : 'a'; });
        runHandler([&] {
            runHandler([&] { told += 'i'; });
            told += 'o';
        });
        runHandler([] {});
    }
    runHandler([] {});
    EXPECT_EQ(told, "ioaa");
}

// A listener that ends another while they are told: the other is not told after it went,
// the rest still are, and a listener may end itself.
TEST(AfterHandlers, AListenerEndedWhileTheyAreToldIsNotToldAgain) {
    std::string told;
    std::optional<AfterHandlers> second;
    std::optional<AfterHandlers> self;
    const AfterHandlers first([&] {
        told += '1';
        second.reset();
    });
    second.emplace([&] { told += '2'; });
    self.emplace([&] {
        told += '3';
        self.reset();
    });
    const AfterHandlers last([&] { told += '4'; });
    runHandler([] {});
    runHandler([] {});
    EXPECT_EQ(told, "13414");
}

// An action that fails after the last handler is reported while the handlers still count as
// under way, the other listeners are told all the same, and all are told once more after
// the report; one that keeps failing is reported twice a handler, never more.
TEST(AfterHandlers, AnActionsErrorIsReportedAndEveryListenerToldAgainAfterIt) {
    // Two handlers in a row: how often the action fails, what is told, how many reports.
    for (const auto& [failures, expectedTold, expectedReports] :
         {std::tuple{1, "fofofo", 1}, std::tuple{1000, "fofofofo", 4}}) {
        int failuresLeft = failures;
        std::string told;
        QStringList shown;
        bool heldWhileShown = true;
        const auto previous = platform::setErrorReportHook([&](const QString& text) {
            shown << text;
            heldWhileShown = heldWhileShown && platform::Handlers::instance().running();
        });
        {
            const AfterHandlers failing([&] {
                told += 'f';
                if (failuresLeft-- > 0)
                    throw std::runtime_error("Lost the run");
            });
            const AfterHandlers other([&] { told += 'o'; });
            runHandler([] {});
            EXPECT_FALSE(platform::Handlers::instance().running());
            runHandler([] {});
        }
        platform::setErrorReportHook(previous);
        EXPECT_EQ(told, expectedTold) << failures;
        EXPECT_EQ(shown.size(), expectedReports) << failures;
        EXPECT_EQ(shown.value(0), "Lost the run.");
        EXPECT_TRUE(heldWhileShown);
    }
}

} // namespace
