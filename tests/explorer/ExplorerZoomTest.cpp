#include "explorer/PhasePlaneView.h"
#include "explorer/PictureView.h"
#include "explorer/TimePlotView.h"
#include "platform/RasterCanvas.h"
#include "support/ExplorerFixture.h"
#include "support/PixelDifference.h"

#include <QWheelEvent>

#include <cmath>

namespace {

// The values at a pixel of a plot area whose ranges' ends lie on its first and last column
// and row, worked out here from the layout's ends.
template <typename Layout> double valueAcross(const Layout& layout, const AxisRange& range, int x) {
    return range.min +
           (range.max - range.min) * (x - layout.left) / (layout.right - 1 - layout.left);
}
template <typename Layout> double valueUp(const Layout& layout, const AxisRange& range, int y) {
    return range.min +
           (range.max - range.min) * (layout.bottom - 1 - y) / (layout.bottom - 1 - layout.top);
}

double spanOf(const AxisRange& range) {
    return range.max - range.min;
}

class ExplorerZoom : public ExplorerFixture {
protected:
    void turnWheel(QWidget* picture, QPoint at, int notches) {
        QWheelEvent wheel(at, picture->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(picture, &wheel);
    }

    void dragBox(QWidget* picture, QPoint from, QPoint to) {
        QTest::mousePress(picture, Qt::LeftButton, {}, from);
        QTest::mouseMove(picture, to);
        QTest::mouseRelease(picture, Qt::LeftButton, {}, to);
    }

    // What Save and Copy take is what the view shows: drawn anew, as for the vector files,
    // the picture has the pixels shown.
    void expectSavedAsShown(PictureFrame* frame, const char* moment) {
        const GraphPicture saved = frame->graphPicture();
        platform::RasterCanvas canvas(saved.size.width(), saved.size.height());
        {
            const platform::RasterCanvas::Batch batch(canvas);
            saved.draw(canvas, platform::ScreenScale);
        }
        EXPECT_EQ(sample::pixelDifference(canvas.image(), frame->picture()->picture()), "")
            << moment;
    }
};

// A notch of the wheel shows 0.8 of each span, the values under the pointer staying there;
// a box shows the values between its edges; a double-click shows the fitted view again. A
// run that then grows is drawn on in the zoomed view as it would be drawn whole.
TEST_F(ExplorerZoom, ThePhasePlaneZoomsByWheelAndBoxAndFitsAgain) {
    PhasePlaneView* plane = explorer->phasePlane();
    PictureView* picture = plane->picture();
    const PhasePlaneLayout fitted = plane->shownLayout();
    const QPoint at(fitted.left + (fitted.right - fitted.left) / 3,
                    fitted.bottom - (fitted.bottom - fitted.top) / 4);
    const double rabbitsAt = valueAcross(fitted, fitted.rabbits, at.x());
    const double foxesAt = valueUp(fitted, fitted.foxes, at.y());

    turnWheel(picture, at, 1);
    const PhasePlaneLayout nearer = plane->shownLayout();
    EXPECT_NEAR(spanOf(nearer.rabbits), 0.8 * spanOf(fitted.rabbits),
                1e-9 * spanOf(fitted.rabbits));
    EXPECT_NEAR(spanOf(nearer.foxes), 0.8 * spanOf(fitted.foxes), 1e-9 * spanOf(fitted.foxes));
    EXPECT_NEAR(valueAcross(nearer, nearer.rabbits, at.x()), rabbitsAt,
                1e-9 * spanOf(fitted.rabbits));
    EXPECT_NEAR(valueUp(nearer, nearer.foxes, at.y()), foxesAt, 1e-9 * spanOf(fitted.foxes));
    expectSavedAsShown(plane, "after the wheel");

    // Inside the plot area at any size the Explorer opens at.
    const QPoint corner(at.x() + (nearer.right - nearer.left) / 4,
                        at.y() - (nearer.bottom - nearer.top) / 4);
    dragBox(picture, at, corner);
    const PhasePlaneLayout boxed = plane->shownLayout();
    const double tolerance = 1e-9 * spanOf(nearer.rabbits);
    EXPECT_NEAR(boxed.rabbits.min, valueAcross(nearer, nearer.rabbits, at.x()), tolerance);
    EXPECT_NEAR(boxed.rabbits.max, valueAcross(nearer, nearer.rabbits, corner.x()), tolerance);
    EXPECT_NEAR(boxed.foxes.min, valueUp(nearer, nearer.foxes, at.y()),
                1e-9 * spanOf(nearer.foxes));
    EXPECT_NEAR(boxed.foxes.max, valueUp(nearer, nearer.foxes, corner.y()),
                1e-9 * spanOf(nearer.foxes));

    QTest::mouseClick(startButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return window->population().stepCount() >= 4000; }));
    QTest::mouseClick(pauseButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(plane->shownLayout(), boxed);
    expectSavedAsShown(plane, "after a run in the box");

    QTest::mouseDClick(picture, Qt::LeftButton, {}, at);
    EXPECT_EQ(plane->shownLayout().rabbits, fitted.rabbits);
    EXPECT_EQ(plane->shownLayout().foxes, fitted.foxes);
}

// A flat box zooms the time alone and leaves the populations fitted; the wheel zooms the
// time and both populations about the pointer alike: two notches show 0.64 of each span.
TEST_F(ExplorerZoom, TheTimePlotZoomsItsTimeAloneByAFlatBox) {
    TimePlotView* plot = explorer->timePlot();
    PictureView* picture = plot->picture();
    const TimePlotLayout fitted = plot->shownLayout();
    const QPoint from(fitted.left + 100, fitted.top + 40);
    const QPoint to(fitted.left + 300, fitted.top + 43);
    dragBox(picture, from, to);
    const TimePlotLayout flat = plot->shownLayout();
    const double tolerance = 1e-9 * spanOf(fitted.time);
    EXPECT_NEAR(flat.time.min, valueAcross(fitted, fitted.time, from.x()), tolerance);
    EXPECT_NEAR(flat.time.max, valueAcross(fitted, fitted.time, to.x()), tolerance);
    EXPECT_EQ(flat.rabbits, fitted.rabbits);
    EXPECT_EQ(flat.foxes, fitted.foxes);

    const QPoint at(fitted.left + 50, fitted.bottom - 20);
    turnWheel(picture, at, 2);
    const TimePlotLayout nearer = plot->shownLayout();
    for (const auto range :
         {&TimePlotLayout::time, &TimePlotLayout::rabbits, &TimePlotLayout::foxes})
        EXPECT_NEAR(spanOf(nearer.*range), 0.64 * spanOf(flat.*range), 1e-9 * spanOf(flat.*range));
    EXPECT_NEAR(valueAcross(nearer, nearer.time, at.x()), valueAcross(flat, flat.time, at.x()),
                1e-9 * spanOf(nearer.time));
    EXPECT_NEAR(valueUp(nearer, nearer.rabbits, at.y()), valueUp(flat, flat.rabbits, at.y()),
                1e-9 * spanOf(nearer.rabbits));
    EXPECT_NEAR(valueUp(nearer, nearer.foxes, at.y()), valueUp(flat, flat.foxes, at.y()),
                1e-9 * spanOf(nearer.foxes));
    expectSavedAsShown(plot, "after the wheel");

    QTest::mouseDClick(picture, Qt::LeftButton, {}, at);
    EXPECT_EQ(plot->shownLayout(), fitted);
}

} // namespace
