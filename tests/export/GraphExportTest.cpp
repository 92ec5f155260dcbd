#include "export/GraphExport.h"
#include "graph/GraphDrawing.h"
#include "platform/ErrorReport.h"
#include "platform/RasterCanvas.h"
#include "simulation/Population.h"
#include "formats/EmfReader.h"
#include "support/ExternalDecoder.h"
#include "support/ScreenModel.h"
#include "support/StartedModel.h"
#include "support/TempFolder.h"
#include "formats/WmfReader.h"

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
    EXPECT_EQ(graphFileExtension(QString::fromUtf8(GetParam().name)), GetParam().extension);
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
    ScreenModel screen;
    std::unique_ptr<Population> model = startedModel(screen);
    TempFolder folder;

    void steps(int count) { advance(*model, count); }
    QByteArray saveMetafile(const char* extension) {
        const QString path = folder.path(QStringLiteral("graph") + extension);
        SaveGraphMetafile(path, QString::fromLatin1(extension).toUpper(), model->PopulationLog,
                          model->StepCount, {909, 189});
        return TempFolder::read(path);
    }
    QByteArray saveRaster(const char* extension) {
        const QString path = folder.path(QStringLiteral("graph") + extension);
        SaveGraphRaster(screen.canvas.image(), path, QString::fromLatin1(extension).toUpper());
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
    EXPECT_EQ(saveMetafile(".emf").mid(40, 4), " EMF");
    EXPECT_EQ(saveMetafile(".wmf").left(4), QByteArray("\xD7\xCD\xC6\x9A"));
    EXPECT_EQ(saveRaster(".bmp").left(2), "BM");
    EXPECT_EQ(saveRaster(".jpg").left(2), QByteArray("\xFF\xD8"));
    EXPECT_EQ(saveRaster(".gif").left(6), "GIF87a");
}

TEST_F(GraphExportTest, OtherExtensionsWriteNothingAndSaySo) {
    for (const char* extension : {".JPEG", ".PNG", ".TXT", ""}) {
        const QString path = folder.path(QStringLiteral("graph") + extension);
        try {
            SaveGraphRaster(screen.canvas.image(), path, QString::fromLatin1(extension));
            ADD_FAILURE() << "no error for " << extension;
        } catch (const EUnsupportedGraphType& error) {
            const QString text = platform::errorReportText(QString::fromUtf8(error.what()));
            EXPECT_TRUE(text.contains(*extension ? QString::fromLatin1(extension)
                                                 : QStringLiteral("without an extension")));
            EXPECT_TRUE(text.endsWith(".emf, .wmf, .bmp, .jpg or .gif.")) << text.toStdString();
        }
    }
    EXPECT_TRUE(folder.entries().isEmpty());
}

TEST_F(GraphExportTest, MetafileAtStartHoldsTheEmptyGraphOnly) {
    const PlayedPicture picture = playEmf(saveMetafile(".emf"));
    EXPECT_TRUE(rabbitSegments(picture).empty());
    EXPECT_EQ(picture.lines.size(), 24u);
    ASSERT_FALSE(picture.rectangles.empty());
    EXPECT_EQ(picture.rectangles.front().right, 3636);
    EXPECT_EQ(picture.rectangles.front().bottom, 756);
}

TEST_F(GraphExportTest, MetafileDrawsTheSegmentThatTheScreenStillLacks) {
    steps(80);
    const auto segments = std::vector<std::pair<int, int>>{{228, 232}, {232, 236}};
    EXPECT_EQ(rabbitSegments(playEmf(saveMetafile(".emf"))), segments);
    EXPECT_EQ(rabbitSegments(playWmf(saveMetafile(".wmf"))), segments);
    // The screen picture shows only the first: the step from record 80 has not come yet.
    const QImage picture = screen.canvas.image();
    EXPECT_EQ(picture.pixel(57, rabbitY(model->PopulationLog[0].rabbits, 1)) & 0xFFFFFF, 0x0000FFu);
    EXPECT_NE(picture.pixel(59, rabbitY(model->PopulationLog[80].rabbits, 1)) & 0xFFFFFF,
              0x0000FFu);
}

TEST_F(GraphExportTest, AfterAFullRunTheMetafileReachesTheRightEdge) {
    steps(MaxStepCount);
    const PopulationLog before = model->PopulationLog;
    const auto segments = rabbitSegments(playEmf(saveMetafile(".emf")));
    ASSERT_EQ(segments.size(), 800u);
    EXPECT_EQ(segments.back(), std::make_pair(3424, 3428));
    EXPECT_EQ(rabbitSegments(playWmf(saveMetafile(".wmf"))).size(), 800u);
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
        EXPECT_EQ(sample::decodeWith("convert", {"bmp:-", "ppm:-"}, saveRaster(".bmp"))
                      .convertToFormat(QImage::Format_RGB888),
                  screenPicture)
            << "BMP after " << stepCount << " steps";
        EXPECT_EQ(sample::decodeWith("convert", {"gif:-", "ppm:-"}, saveRaster(".gif"))
                      .convertToFormat(QImage::Format_RGB888),
                  screenPicture)
            << "GIF after " << stepCount << " steps";
        const QImage jpeg = sample::decodeWith("djpeg", {"-pnm"}, saveRaster(".jpg"));
        EXPECT_EQ(jpeg.size(), QSize(909, 189));
    }
}

TEST_F(GraphExportTest, FileThatCannotBeCreatedIsReportedWithItsPath) {
    const QString path = folder.path("missing/graph.gif");
    QStringList shown;
    const auto previous = platform::setErrorReportHook([&](const QString& text) { shown << text; });
    platform::runHandler([&] { SaveGraphRaster(screen.canvas.image(), path, ".GIF"); });
    platform::runHandler([&] {
        SaveGraphMetafile(path, ".EMF", model->PopulationLog, model->StepCount, {909, 189});
    });
    platform::setErrorReportHook(previous);
    const QString expected =
        QStringLiteral("Cannot create file \"%1\". No such file or directory.").arg(path);
    EXPECT_EQ(shown, QStringList({expected, expected}));
}

} // namespace
