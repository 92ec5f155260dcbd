#include "shell/PanelColumn.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>

#include <algorithm>

namespace {

// At its shortest it still shows the tallest of the panels' parts, a list, whole.
constexpr int LeastLines = 14;

} // namespace

PanelColumn::PanelColumn(QWidget* panels, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWidgetResizable(true);
    setWidget(panels);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // The keyboard goes through the panels' controls, and the column scrolls to each.
    setFocusPolicy(Qt::NoFocus);
    panels->installEventFilter(this);
}

// A panel grown taller makes its panels lay themselves out again, within the height they
// had: the column then gives them the height they need first, so that the panel grows rather
// than squeezing its own parts.
bool PanelColumn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    }
    return QScrollArea::eventFilter(watched, event);
}

int PanelColumn::columnWidth() const {
    return widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width();
}

QSize PanelColumn::sizeHint() const {
    return {columnWidth(), widget()->sizeHint().height()};
}

QSize PanelColumn::minimumSizeHint() const {
    return {columnWidth(), std::min(widget()->minimumSizeHint().height(),
                                    fontMetrics().lineSpacing() * LeastLines)};
}
