/*
 * Blocks the signals of all the window's descendants, nested ones included.
 */
#include "widgets/QuietControls.h"

#include <QObject>

void quietenControls(QObject& window) {
    for (QObject* control : window.findChildren<QObject*>())
        control->blockSignals(true);
}
