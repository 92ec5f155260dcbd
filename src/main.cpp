#include "platform/BrokenPipes.h"
#include "shell/ApplicationSetup.h"
#include "shell/CommandLine.h"
#include "shell/TForm1.h"

#include <memory>

int main(int argc, char* argv[]) {
    platform::ignoreBrokenPipes();
    // Any argument asks for a run without the window.
    if (argc > 1)
        return runCommandLine(argc, argv);
    VeltraneApplication app(argc, argv);
    const auto Form1 = std::make_unique<TForm1>();
    Form1->show();
    return app.exec();
}
