/*
 * Creates the button and derives its accessible name from the caption, so that "&Open…" is read
 * out as "Open".
 */
#include "widgets/PanelButton.h"

#include <QPushButton>

QPushButton* panelButton(QWidget* parent, const QString& caption, const QString& hint) {
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    button->setToolTip(hint);
    button->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QChar(0x2026)));
    return button;
}
