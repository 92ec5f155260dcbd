#pragma once

#include <thread>

namespace platform {

// Loads the desktop's font configuration on a second thread while the application object
// is made. Reading that configuration is the largest single part of the window's start-up,
// and the toolkit would otherwise do it on the window's thread at the first text it
// measures; once loaded, the toolkit finds it ready.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Returns once the configuration is loaded; call it before the first text is measured,
    // so that the two threads do not both load it.
    void wait();

private:
    std::thread loader_;
};

} // namespace platform
