/*
 * Opens the Explorer before each test and waits until it is exposed.
 */
#pragma once

#include "explorer/ExplorerWindow.h"
#include "support/WindowFixture.h"

// The program's window with its Explorer shown.
class ExplorerFixture : public WindowFixture {
protected:
    ExplorerWindow* explorer = nullptr;

    void SetUp() override {
        // Runs first because the next line dereferences window.
        WindowFixture::SetUp();
        explorer = showExplorer(*window, window.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(explorer));
    }
};
