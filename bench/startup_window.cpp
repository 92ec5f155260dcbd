// The program's start-up for bench_startup: the window started exactly as the program
// starts it, ending once its first paint has ended.
#include "FirstPaintReport.h"
#include "shell/ApplicationSetup.h"
#include "shell/MainWindow.h"

#include <memory>

int main(int argc, char* argv[]) {
    VeltraneApplication app(argc, argv);
    const auto window = std::make_unique<MainWindow>();
    new FirstPaintReport(*window);
    window->show();
    return app.exec();
}
