#include "platform/ProgramFonts.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QString>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <stdexcept>

namespace platform {

namespace {

struct StandIn {
    const char* face;
    const char* family;
};

constexpr StandIn StandIns[] = {
    {"times new roman", "Liberation Serif"},
    {"MS Sans Serif", "Liberation Sans"},
    {"MS Shell Dlg 2", "Liberation Sans"},
};

void warn(const QString& text) {
    std::fprintf(stderr, "veltrane: %s\n", text.toLocal8Bit().constData());
}

QString fontFolder() {
    return QDir::cleanPath(
        QFile::decodeName((programFolder() / VELTRANE_FONT_DIR_FROM_PROGRAM).c_str()));
}

// The toolkit asks the font configuration how to render each font it loads, and the hinting
// changes every text's widths and shapes: the program's fonts are hinted as a Debian system
// configures them by default (slightly, by the fonts' own instructions), whatever the
// machine's configuration says or leaves unsaid. The rule comes after every rule of the
// configuration, so it has the last word.
void pinHinting(const QString& folder) {
    const QByteArray rule =
        QStringLiteral("<fontconfig><match target=\"font\">"
                       "<test name=\"file\" compare=\"contains\"><string>%1/</string></test>"
                       "<edit name=\"hintstyle\" mode=\"assign\"><const>hintslight</const></edit>"
                       "<edit name=\"autohint\" mode=\"assign\"><bool>false</bool></edit>"
                       "</match></fontconfig>")
            .arg(folder.toHtmlEscaped())
            .toUtf8();
    if (!FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(),
                                        reinterpret_cast<const FcChar8*>(rule.constData()), FcTrue))
        warn(QStringLiteral("cannot set the hinting of the fonts in %1").arg(folder));
}

} // namespace

void registerProgramFonts() {
    for (const StandIn& standIn : StandIns)
        QFont::insertSubstitution(QString::fromLatin1(standIn.face),
                                  QString::fromLatin1(standIn.family));
    QString folder;
    try {
        folder = fontFolder();
    } catch (const std::runtime_error& error) {
        warn(QString::fromLocal8Bit(error.what()));
        return;
    }
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        warn(QStringLiteral("no fonts in %1: the system's fonts draw the text").arg(folder));
        return;
    }
    pinHinting(folder);
    // The toolkit fills its font database from the system's fonts first: a font registered
    // after that takes the place of the system's font of the same family, maker and style.
    QFontDatabase::families();
    for (const QString& file : files) {
        const QString path = folder + QLatin1Char('/') + file;
        if (QFontDatabase::addApplicationFont(path) < 0)
            warn(QStringLiteral("cannot load the font %1: the system's fonts draw in its place")
                     .arg(path));
    }
}

} // namespace platform
