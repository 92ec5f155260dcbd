#include "export/GraphExport.h"
#include "export/FileExtension.h"
#include "export/PhasePlanePicture.h"
#include "formats/EmfReader.h"
#include "formats/WmfReader.h"
#include "graph/GraphDrawing.h"
#include "graph/HeadlessGraph.h"
#include "platform/ErrorReport.h"
#include "platform/RasterCanvas.h"
#include "simulation/Population.h"
#include "support/ExternalDecoder.h"
#include "support/GraphFileTypes.h"
#include "support/StartedModel.h"
#include "support/TempFolder.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

class GraphExportTest : public ::testing::Test {
protected:
    HeadlessGraph screen;
    // The model keeps a reference to its view, so screen is declared first: it is built before the
    // model and destroyed after it.
    std::unique_ptr<Population> model = startedModel(screen);
    TempFolder folder;

    void steps(int count) { advance(*model, count); }
    GraphPicture graph() const {
        return populationGraph(model->log(), model->stepCount(), HeadlessGraph::Size,
                               screen.picture());
    }
    // Saves the picture as the window does, under a name with the given extension.
    QByteArray save(const char* extension, const GraphPicture& picture) {
        const QString path = folder.path(QStringLiteral("graph") + extension);
        SaveGraph(path, fileExtension(path), picture);
        return TempFolder::read(path);
    }
    QByteArray save(const char* extension) { return save(extension, graph()); }
    // The curve segments a metafile draws, as (x1, x2) of the blue lines.
    static std::vector<std::pair<int, int>> rabbitSegments(const PlayedPicture& picture) {
        std::vector<std::pair<int, int>> segments;
        for (const PlayedLine& line : picture.lines)
            if (line.pen.color == platform::clBlue && line.pen.width == 8)
                segments.emplace_back(line.x1, line.x2);
        return segments;
    }
};

// Each file is of its extension's type and of no other.
TEST_F(GraphExportTest, EachExtensionWritesItsFormat) {
    for (const GraphFileType& type : GraphFileTypes)
        EXPECT_EQ(typesIdentifying(save(type.extension)), type.extension);
}

TEST_F(GraphExportTest, OtherExtensionsWriteNothingAndSaySo) {
    // ".JPEG" is refused although ".jpg" is a known format: the table holds one spelling and no
    // aliases.
    for (const char* extension : {".JPEG", ".TIFF", ".TXT", ""}) {
        const QString path = folder.path(QStringLiteral("graph") + extension);
        try {
            SaveGraph(path, QString::fromLatin1(extension), graph());
            ADD_FAILURE() << "no error for " << extension;
        } catch (const EUnsupportedGraphType& error) {
            const QString text = platform::errorReportText(QString::fromUtf8(error.what()));
            // The first character of an empty string is the terminating zero, so the case without
            // an extension expects its own wording.
            EXPECT_TRUE(text.contains(*extension ? QString::fromLatin1(extension)
                                                 : QStringLiteral("without an extension")));
            EXPECT_TRUE(text.endsWith(".emf, .wmf, .bmp, .jpg, .gif, .svg, .pdf or .png."))
                << text.toStdString();
        }
    }
    // A refused extension must not leave an empty or partial file behind either.
    EXPECT_TRUE(folder.entries().isEmpty());
}

// The dialog lists the table's formats in its order, the five it always had first, and each
// entry's pattern is the extension that chooses the format.
TEST(GraphFormats, FiltersAndExtensionsComeFromOneTable) {
    EXPECT_EQ(graphFormatFilters(), graphFileFilters());
    for (const GraphFormat& format : graphFormats()) {
        const QString extension = QLatin1String(format.extension);
        EXPECT_TRUE(QLatin1String(format.filter).endsWith("(*" + extension.toLower() + ")"))
            << format.filter;
        EXPECT_EQ(graphFormatFor(extension), &format);
    }
    EXPECT_EQ(graphFormatFor(".emf"), nullptr) << "the extension is compared upper-cased";
    EXPECT_EQ(graphFormatFor(""), nullptr);
}

TEST_F(GraphExportTest, MetafileAtStartHoldsTheEmptyGraphOnly) {
    const PlayedPicture picture = playEmf(save(".emf"));
    EXPECT_TRUE(rabbitSegments(picture).empty());
    EXPECT_EQ(picture.lines.size(), 24u);
    ASSERT_FALSE(picture.rectangles.empty());
    // The background, over the whole picture at four times the screen's scale.
    EXPECT_EQ(picture.rectangles.front().right, 4 * GraphPictureWidth);
    EXPECT_EQ(picture.rectangles.front().bottom, 4 * GraphPictureHeight);
}

TEST_F(GraphExportTest, MetafileDrawsTheSegmentThatTheScreenStillLacks) {
    steps(80);
    const auto segments = std::vector<std::pair<int, int>>{{228, 232}, {232, 236}};
    EXPECT_EQ(rabbitSegments(playEmf(save(".emf"))), segments);
    EXPECT_EQ(rabbitSegments(playWmf(save(".wmf"))), segments);
    // The screen picture shows only the first: the step from record 80 has not come yet.
    const QImage picture = screen.picture();
    EXPECT_EQ(picture.pixel(57, rabbitY(model->log()[0].rabbits, 1)) & 0xFFFFFF, 0x0000FFu);
    EXPECT_NE(picture.pixel(59, rabbitY(model->log()[80].rabbits, 1)) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(GraphExportTest, AfterAFullRunTheMetafileReachesTheRightEdge) {
    steps(MaxStepCount);
    const PopulationLog before = model->log();
    const auto segments = rabbitSegments(playEmf(save(".emf")));
    ASSERT_EQ(segments.size(), 800u);
    EXPECT_EQ(segments.back(), std::make_pair(3424, 3428));
    EXPECT_EQ(rabbitSegments(playWmf(save(".wmf"))).size(), 800u);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), model->log().begin(),
                           [](const PopulationRecord& a, const PopulationRecord& b) {
                               return a.time == b.time && a.rabbits == b.rabbits &&
                                      a.foxes == b.foxes;
                           }));
    EXPECT_EQ(model->stepCount(), MaxStepCount);
}

TEST_F(GraphExportTest, RasterFilesCopyTheScreenPicture) {
    for (int stepCount : {0, 80, MaxStepCount}) {
        steps(stepCount - model->stepCount());
        const QImage screenPicture = screen.picture().convertToFormat(QImage::Format_RGB888);
        EXPECT_EQ(sample::decodeWith("convert", {"bmp:-", "ppm:-"}, save(".bmp"))
                      .convertToFormat(QImage::Format_RGB888),
                  screenPicture)
            << "BMP after " << stepCount << " steps";
        EXPECT_EQ(sample::decodeWith("convert", {"gif:-", "ppm:-"}, save(".gif"))
                      .convertToFormat(QImage::Format_RGB888),
                  screenPicture)
            << "GIF after " << stepCount << " steps";
        EXPECT_EQ(sample::decodeWith("convert", {"png:-", "ppm:-"}, save(".png"))
                      .convertToFormat(QImage::Format_RGB888),
                  screenPicture)
            << "PNG after " << stepCount << " steps";
        const QImage jpeg = sample::decodeWith("djpeg", {"-pnm"}, save(".jpg"));
        EXPECT_EQ(jpeg.size(), HeadlessGraph::Size);
    }
}

// Whether a reader's pixel shows a curve of the colour, smoothed edges left out.
bool showsRabbits(QRgb pixel) {
    return qBlue(pixel) >= 160 && qRed(pixel) <= 100 && qGreen(pixel) <= 100;
}
// Red has an upper bound too, so bright red does not count. Blue is at most 60 here and at least
// 160 for rabbits, so no pixel shows both.
bool showsFoxes(QRgb pixel) {
    return qRed(pixel) >= 90 && qRed(pixel) <= 170 && qGreen(pixel) <= 60 && qBlue(pixel) <= 60;
}

// The columns of the plot area where the screen picture shows the curve but the rendering
// shows none of it within two rows.
std::vector<int> columnsMissingTheCurve(const QImage& screen, const QImage& rendering,
                                        bool (*showsCurve)(QRgb)) {
    std::vector<int> missing;
    // The curve runs from column 57 to column 857; leaving out both ends gives 857 − 58 = 799
    // columns.
    for (int x = 58; x < 857; ++x) {
        bool onScreen = false;
        bool rendered = false;
        for (int y = 5; y < 184; ++y) {
            if (!showsCurve(screen.pixel(x, y)))
                continue;
            onScreen = true;
            for (int near = std::max(0, y - 2); near <= std::min(188, y + 2); ++near)
                rendered = rendered || showsCurve(rendering.pixel(x, near));
        }
        // One match near one curve pixel is enough for the whole column. A column where the screen
        // shows no such curve is not counted as missing.
        if (onScreen && !rendered)
            missing.push_back(x);
    }
    return missing;
}

TEST_F(GraphExportTest, SvgAndPdfShowBothCurvesWhereTheScreenHasThem) {
    steps(MaxStepCount);
    // At 96 pixels per inch, the readers' default for SVG, both files are the screen's size.
    const sample::ReaderOutput svgOnScreen = sample::readWith("rsvg-convert", {}, save(".svg"));
    const sample::ReaderOutput pdfOnScreen =
        sample::readWith("pdftoppm", {"-r", "96", "-"}, save(".pdf"));
    for (const sample::ReaderOutput* read : {&svgOnScreen, &pdfOnScreen})
        EXPECT_TRUE(read->warnings.isEmpty()) << read->warnings.toStdString();
    const QImage screenPicture = screen.picture();
    for (const QImage& rendering :
         {QImage::fromData(svgOnScreen.output), QImage::fromData(pdfOnScreen.output, "PPM")}) {
        ASSERT_EQ(rendering.size(), HeadlessGraph::Size);
        // Of the 799 columns, only those where the curves cross may differ: there the one
        // drawn last covers the other, on screen segment by segment, in the file curve by
        // curve.
        EXPECT_LE(columnsMissingTheCurve(screenPicture, rendering, showsRabbits).size(), 16u);
        EXPECT_LE(columnsMissingTheCurve(screenPicture, rendering, showsFoxes).size(), 16u);
    }
}

// What an SVG image's root and head say of it.
struct SvgHeading {
    double widthMillimetres = 0;
    double heightMillimetres = 0;
    QString viewBox;
    QString title;
    QString description;
};

// A length in millimetres, as "240.506mm"; NaN for any other unit.
double millimetres(QStringView length) {
    bool isNumber = false;
    const double value = length.endsWith(u"mm") ? length.chopped(2).toDouble(&isNumber) : 0;
    return isNumber ? value : std::nan("");
}

SvgHeading svgHeading(const QByteArray& svg) {
    SvgHeading heading;
    QXmlStreamReader reader(svg);
    while (reader.readNextStartElement()) {
        if (reader.name() == u"svg") {
            const QXmlStreamAttributes attributes = reader.attributes();
            heading.widthMillimetres = millimetres(attributes.value(QLatin1String("width")));
            heading.heightMillimetres = millimetres(attributes.value(QLatin1String("height")));
            heading.viewBox = attributes.value(QLatin1String("viewBox")).toString();
        } else if (reader.name() == u"title") {
            heading.title = reader.readElementText();
        } else if (reader.name() == u"desc") {
            heading.description = reader.readElementText();
        } else {
            break;
        }
    }
    return heading;
}

// The time graph and the phase plane arrive in a document at their size on the screen, at
// 96 pixels per inch, drawn at four times its scale, each under its own title.
TEST_F(GraphExportTest, SvgAndPdfTakeTheScreenSizeAndThePicturesOwnWords) {
    steps(80);
    struct Case {
        GraphPicture picture;
        QString title;
        QString description;
    };
    const Case cases[] = {
        {graph(), "Veltrane graph", "Foxes and rabbits over time"},
        {phasePlanePicture(*model), "Veltrane phase plane",
         "Rabbits against foxes: the run's orbit and the true system's closed orbit"},
    };
    for (const Case& c : cases) {
        const QSize size = c.picture.size;
        const SvgHeading svg = svgHeading(save(".svg", c.picture));
        // The generator writes six significant digits.
        EXPECT_NEAR(svg.widthMillimetres, size.width() / 96.0 * 25.4, 5e-4)
            << c.title.toStdString();
        EXPECT_NEAR(svg.heightMillimetres, size.height() / 96.0 * 25.4, 5e-4);
        EXPECT_EQ(svg.viewBox,
                  QStringLiteral("0 0 %1 %2").arg(4 * size.width()).arg(4 * size.height()));
        EXPECT_EQ(svg.title, c.title);
        EXPECT_EQ(svg.description, c.description);

        // pdfinfo's lines, each with its spaces run together.
        QStringList info;
        for (const QString& line :
             QString::fromUtf8(sample::readWith("pdfinfo", {"-"}, save(".pdf", c.picture)).output)
                 .split(u'\n'))
            info << line.simplified();
        EXPECT_TRUE(info.contains("Title: " + c.title)) << info.join(u'\n').toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("Page size: %1 x %2 pts")
                                      .arg(size.width() * 72 / 96.0)
                                      .arg(size.height() * 72 / 96.0)))
            << info.join(u'\n').toStdString();
    }
}

TEST_F(GraphExportTest, FileThatCannotBeCreatedIsReportedWithItsPath) {
    // The folder "missing" is not created, so opening the file has to fail.
    const QString path = folder.path("missing/graph.gif");
    QStringList shown;
    const auto previous = platform::setErrorReportHook([&](const QString& text) { shown << text; });
    platform::runHandler([&] { SaveGraph(path, ".GIF", graph()); });
    // A raster format and a metafile must report the failure in the same words.
    platform::runHandler([&] { SaveGraph(path, ".EMF", graph()); });
    // The hook refers to the local list, so it must be replaced before this test returns.
    platform::setErrorReportHook(previous);
    const QString expected =
        QStringLiteral("Cannot create file \"%1\". No such file or directory.").arg(path);
    // Equality with a list of two also shows that each attempt is reported once.
    EXPECT_EQ(shown, QStringList({expected, expected}));
}

} // namespace
