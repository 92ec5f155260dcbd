/*
 * Builds the graph's menu in three groups: copying, saving and opening other views. The menu owns
 * the actions it adds, so the pointers its accessors return last no longer than the menu.
 */
#include "mainwindow/GraphMenu.h"

GraphMenu::GraphMenu(QWidget* parent) : QMenu(parent) {
    copyGraph_ = addAction(GraphMenu::tr("Copy &Graph"));
    copyNumbers_ = addAction(GraphMenu::tr("Copy &Numbers"));
    addSeparator();
    saveNumbers_ = addAction(GraphMenu::tr("&Save Numbers…"));
    saveNumbers_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveGraph_ = addAction(GraphMenu::tr("Save Gr&aph…"));
    saveGraph_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addSeparator();
    explorer_ = addAction(GraphMenu::tr("Ex&plorer"));
    fullScreen_ = addAction(GraphMenu::tr("&Full Screen"));
    fullScreen_->setShortcut(QKeySequence(Qt::Key_F11));
}
