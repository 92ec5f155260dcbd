#pragma once

#include "platform/Handlers.h"

#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace platform {

// The application's error report: every error that escapes a handler ends here and is
// shown in a message box with an error icon, titled "Veltrane".

// The message as shown: a full stop is added when the last character sorts after ".".
QString errorReportText(const QString& message);

using ErrorReportHook = std::function<void(const QString& text)>;
void showErrorReport(const std::exception& error);
// Installs a new hook and returns the one it replaces; the default shows a message box.
ErrorReportHook setErrorReportHook(ErrorReportHook hook);

// Runs a handler, counted as under way until it returns; an error it raises is reported,
// and the program goes on.
template <typename Handler> void runHandler(Handler&& handler) {
    const HandlerScope scope;
    try {
        handler();
    } catch (const std::exception& error) {
        showErrorReport(error);
    }
}

} // namespace platform
