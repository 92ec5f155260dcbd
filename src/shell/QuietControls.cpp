/*
 * Blocks the signals of the window's descendants, and disconnects the window itself from Handlers.
 */
#include "shell/QuietControls.h"

#include "platform/Handlers.h"

#include <QObject>

void quietenControls(QObject& window) {
    for (QObject* control : window.findChildren<QObject*>())
        control->blockSignals(true);
    platform::Handlers::instance().disconnect(&window);
}
