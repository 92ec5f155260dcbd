#include "platform/Handlers.h"
#include "platform/ErrorReport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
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

} // namespace
