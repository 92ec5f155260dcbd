#include "platform/ScreenFonts.h"

#include "platform/Canvas.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

namespace platform {

QString screenFace(const QString& face) {
    // Substitutes are kept in lower case: the answer is the name as the database spells it.
    const QStringList installed = QFontDatabase::families();
    for (const QString& name : {QFont::substitute(face), face}) {
        const auto found =
            std::find_if(installed.begin(), installed.end(), [&](const QString& family) {
                return family.compare(name, Qt::CaseInsensitive) == 0;
            });
        if (found != installed.end())
            return *found;
    }
    return face;
}

QFont windowFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

QFont defaultDialogFont() {
    QFont font(screenFace(QStringLiteral("MS Shell Dlg 2")));
    font.setPixelSize(fontPixelHeight(8));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace platform
