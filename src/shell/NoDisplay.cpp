/*
 * Explains on stderr that the window needs a desktop, and names the command line as the way to run
 * without one. displayNamed checks the environment alone; a display that is named but cannot be
 * reached shows up as the toolkit's fatal message, which the installed handler turns into the same
 * text and status.
 */
#include "shell/NoDisplay.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler previousHandler = nullptr;

// A variable set to an empty string counts as not set.
bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

void onToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The toolkit gives up on the platform in one fatal message before it aborts.
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin")))
        std::_Exit(reportNoDisplay());
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

bool displayNamed() {
    return named("QT_QPA_PLATFORM") || named("WAYLAND_DISPLAY") || named("DISPLAY");
}

int reportNoDisplay() {
    std::fputs("veltrane: No display found: the window needs a desktop to show on.\n"
               "Without one, veltrane runs the model from its command line and saves the\n"
               "numbers and pictures; see veltrane --help.\n",
               stderr);
    return 1;
}

void reportUnreachableDisplay() {
    previousHandler = qInstallMessageHandler(onToolkitMessage);
}
