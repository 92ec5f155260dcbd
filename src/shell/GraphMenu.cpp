#include "shell/GraphMenu.h"

GraphMenu::GraphMenu(QWidget* parent) : QMenu(parent) {
    copyGraph_ = addAction(QStringLiteral("Copy &Graph"));
    copyGraph_->setObjectName(QStringLiteral("copyGraph"));
    copyNumbers_ = addAction(QStringLiteral("Copy &Numbers"));
    copyNumbers_->setObjectName(QStringLiteral("copyNumbers"));
    addSeparator();
    phasePlane_ = addAction(QStringLiteral("&Phase Plane"));
    phasePlane_->setObjectName(QStringLiteral("phasePlane"));
}
