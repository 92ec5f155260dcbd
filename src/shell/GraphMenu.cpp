/*
 * Builds the menu's three actions, a separator before the last, and names them so they can be
 * found apart from their captions.
 */
#include "shell/GraphMenu.h"

GraphMenu::GraphMenu(QWidget* parent) : QMenu(parent) {
    CopyGraph = addAction(QStringLiteral("Copy &Graph"));
    CopyGraph->setObjectName(QStringLiteral("CopyGraph"));
    CopyNumbers = addAction(QStringLiteral("Copy &Numbers"));
    CopyNumbers->setObjectName(QStringLiteral("CopyNumbers"));
    addSeparator();
    PhasePlane = addAction(QStringLiteral("&Phase Plane"));
    PhasePlane->setObjectName(QStringLiteral("PhasePlane"));
}
