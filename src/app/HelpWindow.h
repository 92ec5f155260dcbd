#pragma once

#include <QString>

class QWidget;

// The short help page, in the language the program speaks: what the model is, what each
// control does and how to read the figures. One help window at a time; F1 in either window
// opens it, or raises it when it is open.

// The page's resource for a language's catalogue, the English one where that has none.
QString helpPageFor(const QString& catalogue);

// Opens the help window beside `from`, or brings it to the front. Returns it.
QWidget* showHelp(QWidget* from);

// Gives F1 in `window` and its children the help page.
void addHelpKey(QWidget* window);
