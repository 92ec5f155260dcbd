#include "explorer/PresentationScale.h"

#include <gtest/gtest.h>

namespace {

// The nearest whole number of 640 across and of 360 up, the smaller of the two, 1 at least;
// the layout the screen's share at that scale and one unit more.
struct ScaleCase {
    QSize screen;
    int scale;
    QSize layout;
};

TEST(PresentationScale, AboutSixHundredFortyByThreeHundredSixtyUnitsFillTheScreen) {
    const ScaleCase cases[] = {
        {{800, 600}, 1, {801, 601}},   // 1.25 across
        {{1024, 768}, 2, {513, 385}},  // 1.6 across, 2.13 up
        {{1280, 720}, 2, {641, 361}},  //
        {{1366, 768}, 2, {684, 385}},  // 683 and 384 at twice
        {{1920, 1080}, 3, {641, 361}}, //
        {{1920, 1200}, 3, {641, 401}}, // 3.33 up
        {{3840, 2160}, 6, {641, 361}}, //
        {{1080, 1920}, 2, {541, 961}}, // upright: 1.69 across
        {{320, 200}, 1, {321, 201}},   // less than half of either
        {{959, 1080}, 1, {960, 1081}}, // 1.498 across
        {{960, 1080}, 2, {481, 541}},  // 1.5 across
    };
    for (const ScaleCase& c : cases) {
        const int scale = presentationScale(c.screen);
        EXPECT_EQ(scale, c.scale) << c.screen.width() << "x" << c.screen.height();
        EXPECT_EQ(layoutSizeAt(c.screen, scale), c.layout)
            << c.screen.width() << "x" << c.screen.height();
    }
}

} // namespace
