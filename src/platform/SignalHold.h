#pragma once

namespace platform {

// Holds back the signals that ask the program to end (SIGINT, SIGTERM, SIGHUP) while a save
// is under way, so that the program never ends with a target half written or a temporary
// file beside it: a signal that comes meanwhile is noted, and sent once more, with its old
// action back, as soon as the last hold of the process ends. Outside any hold the program
// ends on them as it always did. A signal the program ignores stays ignored.
class SignalHold {
public:
    SignalHold();
    ~SignalHold();
    SignalHold(const SignalHold&) = delete;
    SignalHold& operator=(const SignalHold&) = delete;

    // Whether a held signal waits: work that would keep it waiting long gives up instead.
    static bool signalWaiting();
};

} // namespace platform
