/*
 * Gives each test a window of its own, as GoogleTest builds a new fixture object per test. SetUp
 * shows the window and waits until it is active, so that keyboard focus can be queried; if that
 * fails, the test body does not run. Tests then reach the controls through the accessors and call
 * runUntil to let the event loop work until a condition holds.
 */
#pragma once

#include "shell/GraphImage.h"
#include "shell/NumEdit.h"
#include "shell/TForm1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

// The program's window, built and shown as at start-up, with its first idle pass done.
class WindowFixture : public ::testing::Test {
protected:
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();

    void SetUp() override {
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::qWait(1);
        QApplication::processEvents();
    }

    // Lets idle passes run until the condition holds or the time is up.
    template <typename Condition> bool runUntil(Condition condition, int timeoutMs = 20000) {
        QElapsedTimer clock;
        clock.start();
        QEventLoop loop;
        QTimer check;
        // The lambda holds references to locals, which is sound because check is destroyed before
        // loop, clock and the return to the caller.
        QObject::connect(&check, &QTimer::timeout, [&] {
            if (condition() || clock.elapsed() > timeoutMs)
                loop.quit();
        });
        check.start(1);
        // A condition that already holds skips the loop; otherwise the timer tests it about every
        // millisecond.
        if (!condition())
            loop.exec();
        // Asked afresh, so a timeout yields false unless the condition has just come true. The
        // condition runs repeatedly and must tolerate that.
        return condition();
    }

    QWidget* focused() const { return QApplication::focusWidget(); }

    // The window's controls by what they are for.
    QFrame* startValueFrame() const { return form->Bevel1; }
    TIntEdit* foxesField() const { return form->IntEdit2; }
    TIntEdit* rabbitsField() const { return form->IntEdit3; }
    QPushButton* restoreDefaultsButton() const { return form->Button1; }
    QPushButton* startButton() const { return form->Startbutton; }
    QPushButton* pauseButton() const { return form->Pauzebutton; }
    QPushButton* returnButton() const { return form->Nummernieuwbutton; }
    QFrame* resultsPanel() const { return form->Panel1; }
    QLineEdit* timeReadout() const { return form->Edit1; }
    // The numbering crosses over: foxes use IntEdit2 but Edit3, rabbits IntEdit3 but Edit2.
    QLineEdit* foxesReadout() const { return form->Edit3; }
    QLineEdit* rabbitsReadout() const { return form->Edit2; }
    QToolButton* saveNumbersButton() const { return form->SpeedButton2; }
    QToolButton* saveGraphButton() const { return form->SpeedButton7; }
    QTextEdit* creditsLine() const { return form->RichEdit1; }
    QScrollArea* graphFrame() const { return form->ScrollBox1; }
    GraphImage* graph() const { return form->Image2; }
    // The label that shows a caption, among the direct children of a control.
    QLabel* label(const QWidget* parent, const char* caption) const {
        for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->text() == QLatin1String(caption))
                return label;
        // This failure does not stop the test, so callers must check for null before using the
        // result.
        ADD_FAILURE() << "no label " << caption;
        return nullptr;
    }
};
