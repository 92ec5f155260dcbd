#include "platform/BrokenPipes.h"
#include "platform/StandardStreams.h"
#include "shell/CommandLine.h"
#include "shell/Language.h"
#include "shell/WindowStart.h"

int main(int argc, char* argv[]) {
    platform::holdStandardStreams();
    platform::ignoreBrokenPipes();
    // Arguments are read as a command line; a session or a language alone opens the window.
    if (argc > 1)
        return runCommandLine(argc, argv);
    return openWindow(argv[0], languageToSpeak());
}
