// The reference for the program's start-up in bench_startup: a bare Qt window of the
// program's window size holding one label in the window's font. A window without text loads
// no fonts; any text needs the toolkit's font work (the font configuration, the font
// database, a font engine, the text code's first use), and this window pays it once, so
// what the program's window spends beyond it is its own.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The window's font ("MS Sans Serif" at 11 pixels) as the program asks for it: by the
    // face that stands in for it.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    QWidget window;
    window.setFixedSize(913, 303);
    // The window's first label, at its place.
    auto* label = new QLabel(QStringLiteral("Parameters"), &window);
    label->move(32, 5);
    window.show();
    return app.exec();
}
