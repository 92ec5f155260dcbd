/*
 * Draws a short solid line by copying runs of pixels kept from an earlier line of the same run and
 * rise, colour, width and ratio. put checks that the line and picture qualify, find looks up the
 * stamp or has made paint and scan one, and put then fills its runs from the new start. Each
 * refusal comes before the first pixel is written, so the caller can still hand the line to a
 * painter.
 */
#include "platform/LineStamps.h"

#include <QPainter>
#include <QPen>

#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

// Lines of a graph's curves are short; a longer one is left to the painter.
constexpr int LongestStamped = 1023;
// Points farther out than this, in any picture's units, are left to the painter.
constexpr int FarthestStampedPoint = 1 << 20;
// So many stamps a thread keeps at most, for curves of any shape.
constexpr std::size_t MostStamps = 8192;

// The limits put checks first keep the fields apart: a run of -3 is stored as 1020, runs and rises
// reach at most 2046 and fit 11 bits, the width fits 8, and the ratio the 4 below the colour.
std::uint64_t keyOf(QPoint delta, TColor color, int width, int ratio) {
    return std::uint64_t(delta.x() + LongestStamped) |
           std::uint64_t(delta.y() + LongestStamped) << 11 | std::uint64_t(width) << 22 |
           std::uint64_t(ratio) << 30 | std::uint64_t(color) << 34;
}

} // namespace

LineStamps& LineStamps::ofThisThread() {
    thread_local LineStamps stamps;
    return stamps;
}

// The line is drawn by the painter, as on any picture, from a point far enough inside a
// picture of its own, filled with a colour the pen does not have; the pixels that changed are
// the stamp.
LineStamps::Stamp LineStamps::made(QPoint delta, TColor color, int width, int ratio) {
    const int margin = width + 2;
    // A line going left or up starts further in, so that it ends at the margin: for delta (-5, 3)
    // and width 2 the margin is 4, the start (9, 4), the end (4, 7).
    const QPoint from(margin + std::max(0, -delta.x()), margin + std::max(0, -delta.y()));
    QImage scratch((std::abs(delta.x()) + 2 * margin) * ratio,
                   (std::abs(delta.y()) + 2 * margin) * ratio, QImage::Format_RGB32);
    scratch.setDevicePixelRatio(ratio);
    const QColor pen = toQColor(color);
    // No channel can equal its own inverse, as 255 is odd, so the background differs from every
    // pen.
    const QRgb background = qRgb(255 - pen.red(), 255 - pen.green(), 255 - pen.blue());
    scratch.fill(background);
    {
        QPainter painter(&scratch);
        painter.setPen(QPen(pen, width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, from + delta);
    }
    Stamp stamp;
    // Starts past every pixel, so that the first run found sets the left and top bounds.
    stamp.left = scratch.width();
    stamp.top = scratch.height();
    bool first = true;
    const int startX = from.x() * ratio;
    const int startY = from.y() * ratio;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width();) {
            if (row[x] == background) {
                ++x;
                continue;
            }
            if (first)
                stamp.pixel = row[x];
            first = false;
            const int begin = x;
            while (x < scratch.width() && row[x] != background) {
                // Checked for every pixel, since put fills all runs with the one value.
                if (row[x] != stamp.pixel)
                    stamp.usable = false;
                ++x;
            }
            stamp.spans.push_back({begin - startX, y - startY, x - begin});
            stamp.left = std::min(stamp.left, begin - startX);
            stamp.right = std::max(stamp.right, x - 1 - startX);
            stamp.top = std::min(stamp.top, y - startY);
            stamp.bottom = std::max(stamp.bottom, y - startY);
        }
    }
    return stamp;
}

const LineStamps::Stamp* LineStamps::find(QPoint delta, TColor color, int width, int ratio) {
    const std::uint64_t key = keyOf(delta, color, width, ratio);
    const auto found = stamps_.find(key);
    if (found != stamps_.end())
        return &found->second;
    // A full cache drops nothing: known lines are still found, new ones go to the painter.
    if (stamps_.size() >= MostStamps)
        return nullptr;
    // Unusable stamps are kept too, so such a line is not painted and scanned again. The map's
    // elements stay in place when it grows, so the pointer holds.
    return &stamps_.emplace(key, made(delta, color, width, ratio)).first->second;
}

bool LineStamps::put(QImage& picture, QPoint from, QPoint to, TColor color, int width) {
    const auto far = [](QPoint point) {
        return std::abs(point.x()) > FarthestStampedPoint ||
               std::abs(point.y()) > FarthestStampedPoint;
    };
    // Comes before the subtraction and the scaling by the ratio, which could overflow on far
    // points.
    if (far(from) || far(to))
        return false;
    const qreal pictureRatio = picture.devicePixelRatio();
    const int ratio = int(std::lround(pictureRatio));
    const QPoint delta = to - from;
    // A ratio of 1.5 rounds to 2 and is refused as unequal. An unshared picture lets bits() below
    // return its own pixels without a copy.
    if (ratio < 1 || ratio > 4 || ratio != pictureRatio ||
        picture.format() != QImage::Format_RGB32 || !picture.isDetached() || width < 1 ||
        width > 255 || std::abs(delta.x()) > LongestStamped || std::abs(delta.y()) > LongestStamped)
        return false;
    const Stamp* stamp = find(delta, color, width, ratio);
    if (!stamp || !stamp->usable)
        return false;
    const int x = from.x() * ratio;
    const int y = from.y() * ratio;
    if (stamp->spans.empty())
        return true;
    // Runs are not clipped, so the whole stamp must fit. Right and bottom are inclusive: x 98 with
    // right 2 needs column 100, which a picture 100 wide lacks.
    if (x + stamp->left < 0 || y + stamp->top < 0 || x + stamp->right >= picture.width() ||
        y + stamp->bottom >= picture.height())
        return false;
    uchar* const bits = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    for (const Span& span : stamp->spans) {
        auto* row = reinterpret_cast<QRgb*>(bits + (y + span.y) * stride) + x + span.x;
        std::fill(row, row + span.length, stamp->pixel);
    }
    return true;
}

} // namespace platform
