#include "formats/SvgFontFamilies.h"

#include <algorithm>

namespace formats {

namespace {

// The faces the pictures name, each with the faces installed elsewhere that have its
// metrics or its look, ending in the generic family. The face itself is left out of them:
// font-family names compare without regard to case.
struct FaceFallbacks {
    QLatin1String face;
    QLatin1String fallbacks;
};

constexpr FaceFallbacks KnownFaces[] = {
    {QLatin1String("times new roman"), QLatin1String("'Liberation Serif', Times, serif")},
    {QLatin1String("MS Sans Serif"),
     QLatin1String("'Liberation Sans', Arial, Helvetica, sans-serif")},
};

// A face we know nothing of falls back as the desktop itself would: to a sans-serif face.
constexpr QLatin1String UnknownFaceFallback("sans-serif");

QLatin1String fallbacksFor(const QString& face) {
    const auto known =
        std::find_if(std::begin(KnownFaces), std::end(KnownFaces), [&](const FaceFallbacks& entry) {
            return face.compare(entry.face, Qt::CaseInsensitive) == 0;
        });
    return known == std::end(KnownFaces) ? UnknownFaceFallback : known->fallbacks;
}

// The face as a quoted CSS string, whatever characters its name holds.
QString quotedFace(QString face) {
    face.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    face.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + face + QLatin1Char('\'');
}

} // namespace

QString svgFontFamilies(const QString& face) {
    return quotedFace(face) + QLatin1String(", ") + fallbacksFor(face);
}

} // namespace formats
