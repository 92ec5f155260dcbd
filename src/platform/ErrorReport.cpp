/*
 * Turns an exception's text into a closed sentence and passes it to one shared, replaceable hook.
 */
#include "platform/ErrorReport.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {
ErrorReportHook& errorReportHook() {
    static ErrorReportHook hook = [](const QString& text) {
        QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Veltrane"), text);
    };
    return hook;
}
} // namespace

QString errorReportText(const QString& message) {
    // Letters and digits sort after the full stop, so "Disk full" gains one, while a final "." or
    // "!" stays; back() needs a non-empty string.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showErrorReport(const std::exception& error) {
    errorReportHook()(errorReportText(QString::fromLocal8Bit(error.what())));
}

ErrorReportHook setErrorReportHook(ErrorReportHook hook) {
    return std::exchange(errorReportHook(), std::move(hook));
}

} // namespace platform
