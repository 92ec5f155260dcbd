#include "explorer/panels/PanelColumn.h"

#include <QComboBox>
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
    for (QWidget* choice : panels->findChildren<QComboBox*>()) {
        // Focus comes by Tab or a click, never by the wheel, which scrolls the column.
        choice->setFocusPolicy(Qt::StrongFocus);
        choice->installEventFilter(this);
    }
}

// A panel grown taller makes its panels lay themselves out again, within the height they
// had: the column then gives them the height they need first, so that the panel grows rather
// than squeezing its own parts.
//
// The wheel over a list of choices that the user is not working in scrolls the column: it
// would otherwise choose another method or speed as the list passed under the pointer.
bool PanelColumn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    }
    const auto* choice = qobject_cast<QComboBox*>(watched);
    if (choice && event->type() == QEvent::Wheel && !choice->hasFocus()) {
        QCoreApplication::sendEvent(verticalScrollBar(), event);
        return true;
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
