/*
 * Keeps one help browser, made on the first request and reused for as long as it is open. Its page
 * is picked from the spoken catalogue when the browser is made, with English to fall back on. A
 * later request only shows, raises and activates it, so a window the reader has moved stays where
 * it is.
 */
#include "app/HelpWindow.h"

#include "lab/Language.h"
#include "widgets/WindowPlacement.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

namespace {

// Help opens at its full size, over the window it comes from if it must: a page squeezed
// into a corner is no help.
constexpr QSize PageSize(560, 620);

// Closing the browser deletes it, and the pointer then turns null by itself; showHelp() relies on
// that to make a new one.
QPointer<QTextBrowser> helpWindow;

QTextBrowser* createHelpWindow() {
    auto* browser = new QTextBrowser;
    browser->setAttribute(Qt::WA_DeleteOnClose);
    browser->setWindowTitle(QCoreApplication::translate("Help", "Veltrane Help"));
    browser->setOpenExternalLinks(true);
    browser->resize(PageSize);
    // helpPageFor() gives a resource path such as :/help/help.en.html; with qrc in front it is the
    // URL the browser loads.
    browser->setSource(QUrl(QStringLiteral("qrc") + helpPageFor(spokenCatalogue())));
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        QObject::connect(new QShortcut(keys, browser), &QShortcut::activated, browser,
                         &QWidget::close);
    return browser;
}

} // namespace

QString helpPageFor(const QString& catalogue) {
    const QString page = QStringLiteral(":/help/help.%1.html").arg(catalogue);
    return !catalogue.isEmpty() && QFile::exists(page) ? page
                                                       : QStringLiteral(":/help/help.en.html");
}

QWidget* showHelp(QWidget* from) {
    if (!helpWindow) {
        helpWindow = createHelpWindow();
        if (from)
            openBeside(*helpWindow, PageSize, PageSize, *from);
    }
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
    return helpWindow;
}

void addHelpKey(QWidget* window) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window, [window] { showHelp(window); });
}
