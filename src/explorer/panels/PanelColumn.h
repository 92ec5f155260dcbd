#pragma once

#include <QScrollArea>

// A column of panels that scrolls up and down where the screen is too short for it. It is
// exactly as wide as its panels need beside its scroll bar, which is always there, so that a
// panel growing taller moves nothing sideways; and it would be as high as the panels like.
class PanelColumn : public QScrollArea {
    Q_OBJECT
public:
    // Takes the panels, laid out in their widget.
    PanelColumn(QWidget* panels, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int columnWidth() const;
};
