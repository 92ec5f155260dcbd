// The second reference for the program's start-up in bench_startup: an empty Qt window of
// the program's window size, which loads no fonts.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    // The program's window size, so both fill a picture of the same size on the screen.
    window.setFixedSize(913, 303);
    window.show();
    return app.exec();
}
