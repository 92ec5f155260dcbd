#include "export/GraphExport.h"
#include "export/FileExtension.h"
#include "formats/EmfReader.h"
#include "formats/WmfReader.h"
#include "graph/GraphDrawing.h"
#include "platform/ErrorReport.h"
#include "platform/RasterCanvas.h"
#include "simulation/HeadlessView.h"
#include "simulation/Population.h"
#include "support/ExternalDecoder.h"
#include "support/StartedModel.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

struct ExtensionCase {
    const char* name;
    const char* extension;
};

class GraphExtension : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(GraphExtension, IsTheUpperCasedTailFromTheLastDot) {
    EXPECT_EQ(fileExtension(QString::fromUtf8(GetParam().name)), GetParam().extension);
}

INSTANTIATE_TEST_SUITE_P(
    Names, GraphExtension,
    ::testing::Values(ExtensionCase{"/tmp/graph.Emf", ".EMF"},
                      ExtensionCase{"/tmp/graph.wmf", ".WMF"},
                      ExtensionCase{"/tmp/graph.jpeg", ".JPEG"}, ExtensionCase{"/tmp/graph", ""},
                      ExtensionCase{"/tmp/old.graphs/graph", ""},
                      ExtensionCase{"C:\\old.graphs\\graph", ""}, ExtensionCase{"c.d:graph", ""},
                      ExtensionCase{"/tmp/a.b.gif", ".GIF"}, ExtensionCase{"/tmp/graph.", "."},
                      ExtensionCase{"/tmp/graph.bmpé", ".BMPé"}));

class GraphExportTest : public ::testing::Test {
protected:
    HeadlessView screen;
    std::unique_ptr<Population> model = startedModel(screen);
    TempFolder folder;

    void steps(int count) { advance(*model, count); }
    GraphPicture graph() const {
        return populationGraph(model->PopulationLog, model->StepCount, {909, 189},
                               screen.canvas.image());
    }
    // Saves the graph as the window does, under a name with the given extension.
    QByteArray save(const char* extension) {
        const QString path = folder.path(QStringLiteral("graph") + extension);
        SaveGraph(path, fileExtension(path), graph());
        return TempFolder::read(path);
    }
    // The curve segments a metafile draws, as (x1, x2) of the blue lines.
    static std::vector<std::pair<int, int>> rabbitSegments(const PlayedPicture& picture) {
        std::vector<std::pair<int, int>> segments;
        for (const PlayedLine& line : picture.lines)
            if (line.pen.color == platform::clBlue && line.pen.width == 8)
                segments.emplace_back(line.x1, line.x2);
        return segments;
    }
};

TEST_F(GraphExportTest, EachExtensionWritesItsFormat) {
    EXPECT_EQ(save(".emf").mid(40, 4), " EMF");
    EXPECT_EQ(save(".wmf").left(4), QByteArray("\xD7\xCD\xC6\x9A"));
    EXPECT_EQ(save(".bmp").left(2), "BM");
    EXPECT_EQ(save(".jpg").left(2), QByteArray("\xFF\xD8"));
    EXPECT_EQ(save(".gif").left(6), "GIF87a");
    EXPECT_TRUE(save(".svg").contains("<svg"));
    EXPECT_EQ(save(".pdf").left(5), "%PDF-");
    EXPECT_EQ(save(".png").left(8), QByteArray("\x89PNG\r\n\x1a\n"));
}

TEST_F(GraphExportTest, OtherExtensionsWriteNothingAndSaySo) {
    for (const char* extension : {".JPEG", ".TIFF", ".TXT", ""}) {
        const QString path = folder.path(QStringLiteral("graph") + extension);
        try {
            SaveGraph(path, QString::fromLatin1(extension), graph());
            ADD_FAILURE() << "no error for " << extension;
        } catch (const EUnsupportedGraphType& error) {
            const QString text = platform::errorReportText(QString::fromUtf8(error.what()));
            EXPECT_TRUE(text.contains(*extension ? QString::fromLatin1(extension)
                                                 : QStringLiteral("without an extension")));
            EXPECT_TRUE(text.endsWith(".emf, .wmf, .bmp, .jpg, .gif, .svg, .pdf or .png."))
                << text.toStdString();
        }
    }
    EXPECT_TRUE(folder.entries().isEmpty());
}

// The dialog lists the table's formats in its order, the five it always had first, and each
// entry's pattern is the extension that chooses the format.
TEST(GraphFormats, FiltersAndExtensionsComeFromOneTable) {
    EXPECT_EQ(graphFormatFilters(),
              QStringList({"Enhanced Metafile (*.emf)", "Metafile (*.wmf)", "Bitmap (*.bmp)",
                           "JPEG Image File (*.jpg)", "CompuServe GIF Image (*.gif)",
                           "SVG Image (*.svg)", "PDF Document (*.pdf)", "PNG Image (*.png)"}));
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
    EXPECT_EQ(picture.rectangles.front().right, 3636);
    EXPECT_EQ(picture.rectangles.front().bottom, 756);
}

TEST_F(GraphExportTest, MetafileDrawsTheSegmentThatTheScreenStillLacks) {
    steps(80);
    const auto segments = std::vector<std::pair<int, int>>{{228, 232}, {232, 236}};
    EXPECT_EQ(rabbitSegments(playEmf(save(".emf"))), segments);
    EXPECT_EQ(rabbitSegments(playWmf(save(".wmf"))), segments);
    // The screen picture shows only the first: the step from record 80 has not come yet.
    const QImage picture = screen.canvas.image();
    EXPECT_EQ(picture.pixel(57, rabbitY(model->PopulationLog[0].rabbits, 1)) & 0xFFFFFF, 0x0000FFu);
    EXPECT_NE(picture.pixel(59, rabbitY(model->PopulationLog[80].rabbits, 1)) & 0xFFFFFF,
              0x0000FFu);
}

TEST_F(GraphExportTest, AfterAFullRunTheMetafileReachesTheRightEdge) {
    steps(MaxStepCount);
    const PopulationLog before = model->PopulationLog;
    const auto segments = rabbitSegments(playEmf(save(".emf")));
    ASSERT_EQ(segments.size(), 800u);
    EXPECT_EQ(segments.back(), std::make_pair(3424, 3428));
    EXPECT_EQ(rabbitSegments(playWmf(save(".wmf"))).size(), 800u);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), model->PopulationLog.begin(),
                           [](const PopulationRecord& a, const PopulationRecord& b) {
                               return a.time == b.time && a.rabbits == b.rabbits &&
                                      a.foxes == b.foxes;
                           }));
    EXPECT_EQ(model->StepCount, MaxStepCount);
}

TEST_F(GraphExportTest, RasterFilesCopyTheScreenPicture) {
    for (int stepCount : {0, 80, MaxStepCount}) {
        steps(stepCount - model->StepCount);
        const QImage screenPicture = screen.canvas.image().convertToFormat(QImage::Format_RGB888);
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
        EXPECT_EQ(jpeg.size(), QSize(909, 189));
    }
}

TEST_F(GraphExportTest, FileThatCannotBeCreatedIsReportedWithItsPath) {
    const QString path = folder.path("missing/graph.gif");
    QStringList shown;
    const auto previous = platform::setErrorReportHook([&](const QString& text) { shown << text; });
    platform::runHandler([&] { SaveGraph(path, ".GIF", graph()); });
    platform::runHandler([&] { SaveGraph(path, ".EMF", graph()); });
    platform::setErrorReportHook(previous);
    const QString expected =
        QStringLiteral("Cannot create file \"%1\". No such file or directory.").arg(path);
    EXPECT_EQ(shown, QStringList({expected, expected}));
}

} // namespace
