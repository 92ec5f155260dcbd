#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A button of the Explorer's panels: it takes no Enter meant for the window, shows its hint,
// and is named to assistive technology by its caption without the mnemonic's ampersand and
// the ellipsis.
QPushButton* panelButton(QWidget* parent, const QString& caption, const QString& hint);
