/*
 * Builds the graph's menu: two copy entries, two save entries with their shortcuts, and the phase
 * plane, separated into groups; no action is connected to a handler here.
 */
#include "shell/GraphMenu.h"

GraphMenu::GraphMenu(QWidget* parent) : QMenu(parent) {
    copyGraph_ = addAction(QStringLiteral("Copy &Graph"));
    copyNumbers_ = addAction(QStringLiteral("Copy &Numbers"));
    addSeparator();
    saveNumbers_ = addAction(QStringLiteral("&Save Numbers\u2026"));
    saveNumbers_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveGraph_ = addAction(QStringLiteral("Save Gr&aph\u2026"));
    saveGraph_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addSeparator();
    phasePlane_ = addAction(QStringLiteral("&Phase Plane"));
}
