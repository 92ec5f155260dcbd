#include "platform/SignalHold.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What a forked child wrote before it ended, and the signal that ended it (0 for none).
struct Ending {
    std::string said;
    int signal = 0;
};

int channel = -1;

void say(const char* words) {
    if (write(channel, words, std::char_traits<char>::length(words)) < 0)
        _exit(3);
}

volatile sig_atomic_t handled = 0;

void handle(int) {
    handled = 1;
}

Ending inChild(const std::function<void()>& piece) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {"no pipe", 0};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        channel = pipeEnds[1];
        alarm(20);
        piece();
        _exit(0);
    }
    close(pipeEnds[1]);
    Ending ending;
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        ending.said.append(buffer, std::size_t(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ending.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return ending;
}

// Two holds, one within the other, with the signal sent inside both.
void holdTwiceAndSend(int signal) {
    {
        const platform::SignalHold outer;
        {
            const platform::SignalHold inner;
            kill(getpid(), signal);
            say(platform::SignalHold::signalWaiting() ? "waiting," : "not noted,");
        }
        say(handled ? "handled early," : "inner ended,");
    }
    say(handled ? "handled" : "outer ended");
}

struct Disposition {
    const char* name;
    void (*set)(int signal);
    // What the child says, and the signal that ends it.
    Ending ending;
};

void PrintTo(const Disposition& disposition, std::ostream* out) {
    *out << disposition.name;
}

class SignalHoldOf : public ::testing::TestWithParam<Disposition> {};

// A signal sent while saves are under way does nothing until the last of them ends; then it
// does what it did before: it ends the program, reaches the program's own handler, or, where
// the program ignores it, stays ignored.
TEST_P(SignalHoldOf, WaitsForTheLastHoldThenActsAsBefore) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        const Ending ending = inChild([&] {
            GetParam().set(signal);
            holdTwiceAndSend(signal);
        });
        const Ending& expected = GetParam().ending;
        EXPECT_EQ(ending.said, expected.said) << strsignal(signal);
        EXPECT_EQ(ending.signal, expected.signal == 0 ? 0 : signal) << strsignal(signal);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dispositions, SignalHoldOf,
    ::testing::Values(Disposition{"Default",
                                  [](int signal) { std::signal(signal, SIG_DFL); },
                                  {"waiting,inner ended,", 1}},
                      Disposition{"OwnHandler",
                                  [](int signal) { std::signal(signal, handle); },
                                  {"waiting,inner ended,handled", 0}},
                      Disposition{"Ignored",
                                  [](int signal) { std::signal(signal, SIG_IGN); },
                                  {"not noted,inner ended,outer ended", 0}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
