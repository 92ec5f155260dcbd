#include "app/ApplicationSetup.h"
#include "cli/CommandLine.h"
#include "lab/Language.h"
#include "mainwindow/WindowStart.h"
#include "platform/BrokenPipes.h"
#include "platform/StandardStreams.h"

#include <memory>

namespace {

// The application object the windows draw with, for the command line too.
std::unique_ptr<QCoreApplication> windowsApplication(int& argc, char** argv) {
    return std::make_unique<VeltraneApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    platform::holdStandardStreams();
    platform::ignoreBrokenPipes();
    // Arguments are read as a command line; a session or a language alone opens the window.
    if (argc > 1)
        return runCommandLine(argc, argv, {windowsApplication, openWindow});
    return openWindow(argv[0], languageToSpeak());
}
