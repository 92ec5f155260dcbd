#include "app/ApplicationSetup.h"

#include "app/WindowIcon.h"
#include "platform/ProgramFonts.h"
#include "platform/ScreenFonts.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QSettings>
#include <QStyleFactory>
#include <QStyleOption>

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

    // A list or a table marks the focus on its current item only, so an empty one would
    // show none: its frame takes the highlight while it has the focus, as a text field's
    // does.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_Frame || !(option->state & State_HasFocus) ||
            !qobject_cast<const QAbstractScrollArea*>(widget))
            return;
        painter->save();
        painter->setPen(option->palette.highlight().color().darker(125));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

} // namespace

void setHintPause(int milliseconds) {
    hintPauseMs = milliseconds;
}

VeltraneApplication::VeltraneApplication(int& argc, char** argv) : QApplication(argc, argv) {
    QApplication::setStyle(new VeltraneStyle);
    QApplication::setPalette(QApplication::style()->standardPalette());

    // The program keeps no state. The toolkit's file dialog stores its folder history in
    // the user's settings when it closes; placed in the program's read-only resources,
    // those settings are neither read from nor written to any disk.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStringLiteral(":/no-settings"));

    QApplication::setApplicationName(QStringLiteral("Veltrane"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.Veltrane"));
    setWindowIcon(QIcon(QPixmap::fromImage(windowIconPicture())));

    // The font configuration, loaded meanwhile on the second thread, is needed from here on.
    wait();
    platform::registerProgramFonts();
    QFont font = platform::windowFont();
    font.setFamily(platform::screenFace(font.family()));
    QApplication::setFont(font);
}
