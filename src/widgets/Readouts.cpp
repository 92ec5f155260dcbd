/*
 * Holds back new values until an event other than the run's own timer is about to be delivered.
 * The setters only store a number and raise pending_; the filter on the application object then
 * calls show(), which writes the texts.
 */
#include "widgets/Readouts.h"

#include "platform/Numbers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

#include <cmath>

QString readoutText(double value) {
    char text[1 + platform::LongestWholeNumber] = {' '};
    const char* const end = platform::putWholeNumber(text + 1, value);
    return QString::fromLatin1(text, end - text);
}

Readouts::Readouts(QLineEdit* time, QLineEdit* rabbits, QLineEdit* foxes, const QObject* idlePass)
    : time_{time, 0, {}}, rabbits_{rabbits, 0, {}}, foxes_{foxes, 0, {}}, idlePass_(idlePass) {
    QCoreApplication::instance()->installEventFilter(this);
}

Readouts::~Readouts() {
    QCoreApplication::instance()->removeEventFilter(this);
}

void Readouts::show() {
    if (!pending_)
        return;
    // Lowered before the widgets are touched: events sent while their text changes pass through
    // the filter again and must not start another round.
    pending_ = false;
    show(time_);
    show(rabbits_);
    show(foxes_);
}

// A read-out whose rounded value stays is left alone: laying out its text again would be
// wasted.
void Readouts::show(Readout& readout) {
    const double rounded = std::nearbyint(readout.value);
    // An empty optional equals no number, so the first value is written even if it is 0.
    if (readout.shown == rounded)
        return;
    readout.shown = rounded;
    readout.widget->setText(readoutText(readout.value));
}

bool Readouts::eventFilter(QObject* watched, QEvent* event) {
    if (pending_ && !(watched == idlePass_ && event->type() == QEvent::Timer))
        show();
    return false;
}
