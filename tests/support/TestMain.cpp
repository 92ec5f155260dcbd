// Runs the tests inside a QApplication set up as the program sets itself up, on the
// offscreen platform unless another one is asked for.
#include "shell/ApplicationSetup.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    VeltraneApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
