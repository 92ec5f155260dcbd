#include "shell/ApplicationSetup.h"

#include "shell/Pictures.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>
#include <QSettings>
#include <QStyleFactory>

namespace {

// The desktop's default hint pause, until the window sets its own.
int hintPauseMs = 500;

class VeltraneStyle : public QProxyStyle {
public:
    VeltraneStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay)
            return hintPauseMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void setHintPause(int milliseconds) {
    hintPauseMs = milliseconds;
}

void setUpApplication(QApplication& app) {
    // The window is laid out for these faces; fontconfig alone maps them to DejaVu Sans.
    for (const char* face : {"MS Sans Serif", "MS Shell Dlg 2"})
        QFont::insertSubstitution(QString::fromLatin1(face), QStringLiteral("Liberation Sans"));
    QApplication::setStyle(new VeltraneStyle);
    QApplication::setPalette(QApplication::style()->standardPalette());

    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    QApplication::setFont(font);

    // The program keeps no state. The toolkit's file dialog stores its folder history in
    // the user's settings when it closes; placed in the program's read-only resources,
    // those settings are neither read from nor written to any disk.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStringLiteral(":/no-settings"));

    QApplication::setApplicationName(QStringLiteral("Veltrane"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.Veltrane"));
    app.setWindowIcon(QIcon(QPixmap::fromImage(foxHeadPicture())));
}
