#include "explorer/DrawingThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

// Both halves run, `there` on one thread of its own that serves every call, and each call
// returns only once both are done.
TEST(DrawingThread, RunsBothHalvesAtOnceOnItsOwnThreadEveryTime) {
    DrawingThread thread;
    std::thread::id first;
    for (int call = 0; call < 50; ++call) {
        std::thread::id there;
        std::atomic<bool> thereStarted = false;
        bool hereSawThereStart = false;
        thread.together(
            [&] {
                there = std::this_thread::get_id();
                thereStarted = true;
            },
            [&] {
                // Waits for the other half: a call that ran them one after the other would
                // never return.
                while (!thereStarted)
                    std::this_thread::yield();
                hereSawThereStart = true;
            });
        EXPECT_TRUE(hereSawThereStart);
        EXPECT_NE(there, std::this_thread::get_id());
        if (call == 0)
            first = there;
        EXPECT_EQ(there, first);
    }
}

// What either half raises comes back from the call, the caller's own first, and the thread
// goes on serving.
TEST(DrawingThread, RaisesWhatAHalfRaisedAndGoesOn) {
    DrawingThread thread;
    const auto raised = [&](auto there, auto here) -> std::string {
        try {
            thread.together(there, here);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "nothing";
    };
    const auto fails = [](const char* what) { return [what] { throw std::runtime_error(what); }; };
    const auto works = [] {};
    EXPECT_EQ(raised(fails("there"), works), "there");
    EXPECT_EQ(raised(works, fails("here")), "here");
    EXPECT_EQ(raised(fails("there"), fails("here")), "here");
    EXPECT_EQ(raised(works, works), "nothing");
}

} // namespace
