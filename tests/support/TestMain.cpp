// Runs the tests inside a QApplication set up as the program sets itself up, on the
// offscreen platform unless another one is asked for.
#include "app/ApplicationSetup.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Saves made by the tests, and by the program they start, keep their records apart from
    // the user's own.
    const QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    ::testing::InitGoogleTest(&argc, argv);
    VeltraneApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
