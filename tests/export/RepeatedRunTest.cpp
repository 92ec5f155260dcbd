// A kept run that the live run repeats, curve on curve, is still seen in both pictures: drawn
// wide under the live run's one-pixel curves, it shows as a band of its colour on both sides
// of them, inside the plot area and not only in the legend.
#include "analysis/RunArchive.h"
#include "analysis/TrueOrbit.h"
#include "export/PhasePlanePicture.h"
#include "export/TimePlotPicture.h"
#include "graph/GraphColors.h"
#include "graph/PhasePlaneLayout.h"
#include "graph/RunPalette.h"
#include "graph/TimePlotLayout.h"
#include "support/StartedModel.h"

#include <QImage>
#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Pixels in each colour within the plot area's rectangle, its edges excluded.
int pixelsIn(const QImage& image, int left, int top, int right, int bottom,
             std::initializer_list<platform::TColor> colors) {
    int count = 0;
    for (int y = top + 1; y < bottom - 1; ++y)
        for (int x = left + 1; x < right - 1; ++x)
            for (const platform::TColor color : colors)
                count += image.pixelColor(x, y) == platform::toQColor(color);
    return count;
}

class RepeatedRun : public ::testing::Test {
protected:
    std::unique_ptr<Population> live = fullRun();
    RunArchive archive;
    platform::TColor kept = 0;

    void SetUp() override {
        archive.keep(keptRunOf(*live));
        kept = comparedRuns(archive.runs()).front().color;
        ASSERT_EQ(kept, keptRunLook(0).color);
    }
};

TEST_F(RepeatedRun, ShowsBesideTheLiveOrbitInThePhasePlane) {
    const QImage picture =
        phasePlanePicture(*live, DefaultPhasePlaneSize, comparedRuns(archive.runs())).screenPicture;
    const ShownRun run = shownRunOf(*live);
    const PhasePlane plane = phasePlaneOf(run, trueOrbit(run.parameters.coefficients, DefaultStart),
                                          comparedRuns(archive.runs()));
    const PhasePlaneLayout layout = phasePlaneLayout(plane, picture.width(), picture.height());
    const auto count = [&](platform::TColor color) {
        return pixelsIn(picture, layout.left, layout.top, layout.right, layout.bottom, {color});
    };
    const int liveOrbit = count(platform::clBlack);
    ASSERT_GT(liveOrbit, 500);
    // A band a pixel wide on each side of the live orbit, where the true orbit's dashes and the
    // run's next turn leave it: many pixels, where a kept run as thin as the live one shows
    // none.
    EXPECT_GT(count(kept), liveOrbit / 4);
}

TEST_F(RepeatedRun, ShowsBesideTheLiveCurvesInTheTimePlot) {
    const QImage picture =
        timePlotPicture(*live, DefaultTimePlotSize, comparedRuns(archive.runs())).screenPicture;
    const ShownRun run = shownRunOf(*live);
    const TimePlot plot = timePlotOf(run, trueOrbit(run.parameters.coefficients, DefaultStart),
                                     comparedRuns(archive.runs()));
    const TimePlotLayout layout = timePlotLayout(plot, picture.width(), picture.height());
    const auto count = [&](std::initializer_list<platform::TColor> colors) {
        return pixelsIn(picture, layout.left, layout.top, layout.right, layout.bottom, colors);
    };
    const int liveCurves = count({RabbitColor, FoxColor});
    ASSERT_GT(liveCurves, 500);
    EXPECT_GT(count({kept}), liveCurves / 4);
}

} // namespace
