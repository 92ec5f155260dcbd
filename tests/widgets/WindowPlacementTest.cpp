// Where a window opens beside another: in the room beside it that holds it whole, the most
// of it, and otherwise below the other's top, on the screen.
#include "widgets/WindowPlacement.h"

#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << "," << rect.y() << " " << rect.width() << " x " << rect.height();
}
QT_END_NAMESPACE

namespace {

// The main window as it first opens, and the Explorer's sizes.
const QRect MainWindow(0, 0, 913, 303);
constexpr QSize Wanted(1126, 1128);
constexpr QSize Smallest(1126, 576);

TEST(PlaceBeside, TakesTheRoomThatHoldsTheWindowAndGivesItMost) {
    const struct {
        const char* screen;
        QRect other;
        QSize wanted, smallest;
        QRect available, placed;
    } cases[] = {
        // Room to the right for the whole window.
        {"2560 x 1440", MainWindow, Wanted, Smallest, {0, 0, 2560, 1440}, {913, 0, 1126, 1128}},
        // Too narrow to the right; below, the window less tall than it would like.
        {"1600 x 1200", MainWindow, Wanted, Smallest, {0, 0, 1600, 1200}, {0, 303, 1126, 897}},
        // Room on neither side: at its smallest height, as low as the screen goes.
        {"1366 x 768", MainWindow, Wanted, Smallest, {0, 0, 1366, 768}, {0, 192, 1126, 576}},
        {"1280 x 720", MainWindow, Wanted, Smallest, {0, 0, 1280, 720}, {0, 144, 1126, 576}},
        // Below gives as much as the left, and comes first.
        {"other at the right edge",
         {1500, 100, 900, 300},
         {1000, 700},
         {800, 500},
         {0, 0, 2400, 1400},
         {1400, 400, 1000, 700}},
        // Only the left has room.
        {"other at the right, as high as the screen",
         {1500, 100, 900, 1300},
         {1000, 700},
         {800, 500},
         {0, 0, 2400, 1400},
         {500, 100, 1000, 700}},
        // Another screen to the right of the first, the panel above taking 30.
        {"second screen",
         {1920, 30, 913, 303},
         Wanted,
         Smallest,
         {1920, 30, 1600, 1170},
         {1920, 333, 1126, 867}},
        // Help, never smaller than it would like, over an Explorer that fills the screen
        // beside a desktop panel on the left.
        {"over a window filling the screen",
         {48, 0, 1232, 720},
         {560, 620},
         {560, 620},
         {48, 0, 1232, 720},
         {48, 100, 560, 620}},
        // A window larger than the screen even at its smallest is made no larger.
        {"smaller than the smallest",
         MainWindow,
         Wanted,
         Smallest,
         {0, 0, 1024, 500},
         {0, 0, 1024, 500}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placeBeside(c.other, c.wanted, c.smallest, c.available), c.placed) << c.screen;
}

} // namespace
