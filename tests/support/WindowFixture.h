#pragma once

#include "shell/TForm1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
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
        QObject::connect(&check, &QTimer::timeout, [&] {
            if (condition() || clock.elapsed() > timeoutMs)
                loop.quit();
        });
        check.start(1);
        if (!condition())
            loop.exec();
        return condition();
    }

    QWidget* focused() const { return QApplication::focusWidget(); }
};
