#include "platform/SignalHold.h"

#include <atomic>
#include <csignal>
#include <iterator>
#include <mutex>
#include <unistd.h>

namespace platform {

namespace {

constexpr int Held[] = {SIGINT, SIGTERM, SIGHUP};

// The holds under way in the whole process, and the actions they put aside.
struct Holds {
    std::mutex mutex;
    int count = 0;
    struct sigaction before[std::size(Held)] = {};
    bool replaced[std::size(Held)] = {};
};

Holds& holds() {
    static Holds instance;
    return instance;
}

// Set by the handler, which may run on any thread at any moment: a lock-free atomic alone.
std::atomic<int> waiting{0};
static_assert(std::atomic<int>::is_always_lock_free);

void noteSignal(int signal) {
    waiting.store(signal, std::memory_order_relaxed);
}

void holdAll(Holds& state) {
    struct sigaction noting = {};
    noting.sa_handler = noteSignal;
    noting.sa_flags = SA_RESTART;
    sigemptyset(&noting.sa_mask);
    for (const int signal : Held)
        sigaddset(&noting.sa_mask, signal);
    for (std::size_t i = 0; i < std::size(Held); ++i) {
        state.replaced[i] = ::sigaction(Held[i], nullptr, &state.before[i]) == 0 &&
                            state.before[i].sa_handler != SIG_IGN &&
                            ::sigaction(Held[i], &noting, nullptr) == 0;
    }
}

void releaseAll(Holds& state) {
    for (std::size_t i = 0; i < std::size(Held); ++i) {
        if (state.replaced[i])
            ::sigaction(Held[i], &state.before[i], nullptr);
    }
}

} // namespace

SignalHold::SignalHold() {
    Holds& state = holds();
    const std::lock_guard lock(state.mutex);
    if (state.count++ == 0)
        holdAll(state);
}

// Sent to the process rather than to this thread, which may block it while another thread
// takes it.
SignalHold::~SignalHold() {
    Holds& state = holds();
    int signal = 0;
    {
        const std::lock_guard lock(state.mutex);
        if (--state.count > 0)
            return;
        releaseAll(state);
        signal = waiting.exchange(0);
    }
    if (signal != 0)
        ::kill(::getpid(), signal);
}

bool SignalHold::signalWaiting() {
    return waiting.load(std::memory_order_relaxed) != 0;
}

} // namespace platform
