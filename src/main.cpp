#include "platform/BrokenPipes.h"
#include "shell/ApplicationSetup.h"
#include "shell/CommandLine.h"
#include "shell/MainWindow.h"
#include "shell/NoDisplay.h"

#include <memory>

int main(int argc, char* argv[]) {
    platform::ignoreBrokenPipes();
    // Any argument asks for a run without the window.
    if (argc > 1)
        return runCommandLine(argc, argv);
    if (!displayNamed())
        return reportNoDisplay();
    reportUnreachableDisplay();
    VeltraneApplication app(argc, argv);
    const auto window = std::make_unique<MainWindow>();
    window->show();
    return app.exec();
}
