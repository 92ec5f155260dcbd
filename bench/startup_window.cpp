// The program's start-up for bench_startup: the window started exactly as the program
// starts it, ending once its first paint has ended.
#include "FirstPaintReport.h"
#include "shell/ApplicationSetup.h"
#include "shell/TForm1.h"

#include <memory>

int main(int argc, char* argv[]) {
    VeltraneApplication app(argc, argv);
    const auto Form1 = std::make_unique<TForm1>();
    new FirstPaintReport(*Form1);
    Form1->show();
    return app.exec();
}
