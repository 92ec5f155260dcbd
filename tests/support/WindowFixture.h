#pragma once

#include "mainwindow/GraphImage.h"
#include "mainwindow/MainWindow.h"
#include "widgets/IntegerField.h"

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
// The longest a picture may take to catch up with the run: frames that take milliseconds in
// a release build take seconds in a sanitizer's build on a loaded machine.
inline constexpr int PictureCatchUpMs = 10000;

class WindowFixture : public ::testing::Test {
protected:
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();

    void SetUp() override {
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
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
    QFrame* startValueFrame() const { return window->startValueFrame(); }
    IntegerField* foxesField() const { return window->foxesField(); }
    IntegerField* rabbitsField() const { return window->rabbitsField(); }
    QPushButton* restoreDefaultsButton() const { return window->restoreDefaultsButton(); }
    QPushButton* startButton() const { return window->startButton(); }
    QPushButton* pauseButton() const { return window->pauseButton(); }
    QPushButton* returnButton() const { return window->returnButton(); }
    QFrame* resultsPanel() const { return window->resultsPanel(); }
    QLineEdit* timeReadout() const { return window->timeReadout(); }
    QLineEdit* foxesReadout() const { return window->foxesReadout(); }
    QLineEdit* rabbitsReadout() const { return window->rabbitsReadout(); }
    QToolButton* saveNumbersButton() const { return window->saveNumbersButton(); }
    QToolButton* saveGraphButton() const { return window->saveGraphButton(); }
    QTextEdit* creditsLine() const { return window->creditsLine(); }
    QScrollArea* graphFrame() const { return window->graphFrame(); }
    GraphImage* graph() const { return window->graph(); }
    // The label that shows a caption, among the direct children of a control.
    QLabel* label(const QWidget* parent, const char* caption) const {
        for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->text() == QLatin1String(caption))
                return label;
        ADD_FAILURE() << "no label " << caption;
        return nullptr;
    }
};
