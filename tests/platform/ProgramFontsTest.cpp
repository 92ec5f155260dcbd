// The faces the pictures and the windows name are drawn from the program's own font files.
// Run as well with no system font at all and with only another version of the families
// (tests/CMakeLists.txt), where the system's fonts would otherwise draw them.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFont>
#include <QRawFont>
#include <QString>

#include <ostream>

namespace {

struct FaceCase {
    const char* face;
    QFont::Weight weight;
    QFont::Style style;
    const char* file; // the program's font file that draws it
};

void PrintTo(const FaceCase& c, std::ostream* out) {
    *out << c.face << (c.weight == QFont::Bold ? " bold" : "")
         << (c.style == QFont::StyleItalic ? " italic" : "");
}

// The font header holds the file's revision, dates and whole-file checksum: it tells one
// version of a font file from another.
QByteArray header(const QRawFont& font) {
    return font.fontTable("head");
}

class ProgramFontsTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(ProgramFontsTest, DrawTheFacesTheProgramNames) {
    const FaceCase& c = GetParam();
    const QRawFont own(QStringLiteral(VELTRANE_OWN_FONTS "/") + QLatin1String(c.file), 11);
    ASSERT_TRUE(own.isValid()) << c.file;
    QFont font(QString::fromLatin1(c.face));
    font.setPixelSize(11);
    font.setWeight(c.weight);
    font.setStyle(c.style);
    const QRawFont drawn = QRawFont::fromFont(font);
    ASSERT_TRUE(drawn.isValid()) << c.face;
    EXPECT_EQ(header(drawn).toHex().toStdString(), header(own).toHex().toStdString());
}

// The window's face and its bold labels, the screen graph's, the exported pictures', the
// help's emphasis and the report's headings.
INSTANTIATE_TEST_SUITE_P(
    Faces, ProgramFontsTest,
    ::testing::Values(
        FaceCase{"MS Sans Serif", QFont::Normal, QFont::StyleNormal, "LiberationSans-Regular.ttf"},
        FaceCase{"MS Sans Serif", QFont::Bold, QFont::StyleNormal, "LiberationSans-Bold.ttf"},
        FaceCase{"MS Shell Dlg 2", QFont::Normal, QFont::StyleNormal, "LiberationSans-Regular.ttf"},
        FaceCase{"times new roman", QFont::Normal, QFont::StyleNormal,
                 "LiberationSerif-Regular.ttf"},
        FaceCase{"Liberation Sans", QFont::Normal, QFont::StyleItalic, "LiberationSans-Italic.ttf"},
        FaceCase{"Liberation Sans", QFont::Bold, QFont::StyleNormal, "LiberationSans-Bold.ttf"}));

} // namespace
