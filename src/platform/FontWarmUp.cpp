#include "platform/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace platform {

// The configuration is process-wide and its loading thread-safe: whichever thread asks
// first loads it, the toolkit's later request returns it.
FontWarmUp::FontWarmUp() : loader_([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp() {
    wait();
}

void FontWarmUp::wait() {
    if (loader_.joinable())
        loader_.join();
}

} // namespace platform
