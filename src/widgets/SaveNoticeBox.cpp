#include "widgets/SaveNoticeBox.h"

#include "lab/MessageText.h"
#include "platform/ErrorReport.h"

#include <QApplication>
#include <QMessageBox>

platform::SaveNoticeHook tellSaveNoticesInBoxes() {
    return platform::setSaveNoticeHook([](const QString& text) {
        // Queued: a save on a sweep's thread may tell it, and a box opens an event loop of
        // its own, which a save under way must not turn.
        QMetaObject::invokeMethod(
            qApp,
            [line = oneLine(text)] {
                platform::runHandler([&] {
                    QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Veltrane"),
                                         line);
                });
            },
            Qt::QueuedConnection);
    });
}
