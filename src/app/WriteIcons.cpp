// Draws the fox-head icon at build time:
//   write-icons theme FOLDER ICON-NAME  writes FOLDER/SIZExSIZE/apps/ICON-NAME.png for each
//                                       size the desktop's icon theme uses;
//   write-icons source FILE             writes the window's 32-pixel icon as a C++ source
//                                       defining windowIconPicture() (WindowIcon.h), so that
//                                       the program starts without drawing it.
#include "app/Pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>

namespace {

bool writeTheme(const QString& themeFolder, const QString& iconName) {
    for (int size : {32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(themeFolder).arg(size);
        const QString file = folder + QLatin1Char('/') + iconName + ".png";
        if (!QDir().mkpath(folder) || !foxHeadPicture(size).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return false;
        }
    }
    return true;
}

// The pixels as 0xAARRGGBB words, so the source reads the same on any byte order.
bool writeSource(const QString& fileName) {
    const QImage icon = foxHeadPicture(32).convertToFormat(QImage::Format_ARGB32);
    QByteArray source = "// Drawn by veltrane-write-icons from foxHeadPicture(32).\n"
                        "#include \"app/WindowIcon.h\"\n\n"
                        "namespace {\n\nconst QRgb Pixels[] = {";
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x)
            source += QByteArray(x % 8 ? " " : "\n    ") + "0x" +
                      QByteArray::number(icon.pixel(x, y), 16).rightJustified(8, '0') + ",";
    }
    source += "\n};\n\n} // namespace\n\n"
              "QImage windowIconPicture() {\n"
              "    return QImage(reinterpret_cast<const uchar*>(Pixels), " +
              QByteArray::number(icon.width()) + ", " + QByteArray::number(icon.height()) +
              ", QImage::Format_ARGB32);\n}\n";
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(source) != source.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool theme = argc == 4 && std::strcmp(argv[1], "theme") == 0;
    const bool source = argc == 3 && std::strcmp(argv[1], "source") == 0;
    if (!theme && !source) {
        std::fprintf(stderr, "usage: %s theme FOLDER ICON-NAME | source FILE\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool written =
        theme ? writeTheme(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]))
              : writeSource(QString::fromLocal8Bit(argv[2]));
    return written ? 0 : 1;
}
