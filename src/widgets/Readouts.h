#pragma once

#include <QObject>

#include <cstdint>
#include <optional>

class QLineEdit;
class QString;

// A read-out's text: a space and the value rounded half to even, in plain decimal.
QString readoutText(double value);

// The results panel's three read-outs. A run gives them new values on every step, far more
// often than anything can look at them, and handing a line edit new text costs several
// times a whole step. So each newest value is kept as a number and given to its widget
// only before anything else can look: before any event other than the run's own idle pass
// is delivered anywhere in the program (a paint, the display's frame, a click, a key, an
// accessibility query, a screen grab, a timer), and whenever the window shows them at once.
class Readouts : public QObject {
    Q_OBJECT
public:
    // idlePass is the object whose timer events step the run; they alone pass unflushed.
    Readouts(QLineEdit* time, QLineEdit* rabbits, QLineEdit* foxes, const QObject* idlePass);
    ~Readouts() override;

    void setTime(double value) { keep(time_, value); }
    void setRabbits(double value) { keep(rabbits_, value); }
    void setFoxes(double value) { keep(foxes_, value); }
    // Gives the widgets the newest values now.
    void show();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Readout {
        QLineEdit* widget;
        double value = 0;
        // The rounded value the widget shows; none before it shows one.
        std::optional<double> shown;
    };

    void keep(Readout& readout, double value) {
        readout.value = value;
        pending_ = true;
    }
    static void show(Readout& readout);

    Readout time_;
    Readout rabbits_;
    Readout foxes_;
    const QObject* idlePass_;
    bool pending_ = false;
};
