#pragma once

#include <QMenu>

class QAction;

// The graph's menu, opened by a right-click on the graph or by the context-menu key or
// Shift+F10 anywhere in the main window but the credits line. Each entry is one action; the
// window gives them their handlers, and the save entries' shortcuts work in the whole window.
class GraphMenu : public QMenu {
    Q_OBJECT
public:
    explicit GraphMenu(QWidget* parent);

    // The screen picture, and the graph as SVG, to the clipboard.
    QAction* copyGraphAction() const { return copyGraph_; }
    // The numbers table, tab-separated, to the clipboard.
    QAction* copyNumbersAction() const { return copyNumbers_; }
    // The Save Numbers and Save Graph dialogs, as the two save buttons open them: Ctrl+S and
    // Ctrl+Shift+S.
    QAction* saveNumbersAction() const { return saveNumbers_; }
    QAction* saveGraphAction() const { return saveGraph_; }
    // Opens the Explorer, or raises the open one.
    QAction* explorerAction() const { return explorer_; }
    // Shows the run full screen: F11 in the whole window.
    QAction* fullScreenAction() const { return fullScreen_; }

private:
    QAction* copyGraph_;
    QAction* copyNumbers_;
    QAction* saveNumbers_;
    QAction* saveGraph_;
    QAction* explorer_;
    QAction* fullScreen_;
};
