/*
 * Checks for a display, then builds the application and main window, restores a given session with
 * its Explorer, and runs the event loop for the exit code.
 */
#include "shell/WindowStart.h"

#include "shell/ApplicationSetup.h"
#include "shell/ExplorerWindow.h"
#include "shell/Language.h"
#include "shell/MainWindow.h"
#include "shell/NoDisplay.h"
#include "shell/SessionHost.h"

#include <memory>

int openWindow(char* program, const QString& catalogue, const std::optional<Session>& session) {
    if (!displayNamed())
        return reportNoDisplay(catalogue);
    // Comes before the application object, whose constructor ends the process when Qt cannot
    // connect.
    reportUnreachableDisplay(catalogue);
    // The application object sees the program's name only: the arguments were read already.
    int applicationArgc = 1;
    char* applicationArgv[] = {program, nullptr};
    VeltraneApplication app(applicationArgc, applicationArgv);
    speak(app, catalogue);
    // Declared after app, so the window is destroyed first.
    const auto window = std::make_unique<MainWindow>();
    window->show();
    if (session) {
        openSession(*window, *session);
        showExplorer(*window, window.get());
    }
    return app.exec();
}
