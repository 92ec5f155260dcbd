#pragma once

#include <QMenu>

class QAction;

// The graph's menu, opened by a right-click on the graph or, while the graph has the focus,
// by the context-menu key or Shift+F10. Each entry is one action; the window gives them
// their handlers.
class GraphMenu : public QMenu {
    Q_OBJECT
public:
    explicit GraphMenu(QWidget* parent);

    QAction* CopyGraph;   // the screen picture, and the graph as SVG, to the clipboard
    QAction* CopyNumbers; // the numbers table, tab-separated, to the clipboard
    QAction* PhasePlane;  // opens the phase plane's window, or raises the open one
};
