/*
 * Checks how a picture is reduced to a palette and one index per pixel. The table cases describe a
 * picture as runs of colours, which are laid out in a single row, reduced, and compared with the
 * palette entries and replacements worked out by hand. A separate test reduces a noisy picture of
 * thousands of colours, where it bounds how far a pixel may move from its own colour instead of
 * naming exact entries.
 */
#include "formats/ColorReduction.h"

#include "graph/GraphDrawing.h"
#include "support/SamplePictures.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using formats::IndexedPicture;

const QRgb Grey = qRgb(128, 128, 128);

// Neighbouring pixels of one colour; the count is what sets the colour's frequency in a case.
struct Run {
    QRgb color;
    int count;
};

// `count` pixels each of `number` colours: red going up from `firstRed` over the given
// green and blue.
std::vector<Run> redRamp(int firstRed, int number, int green, int blue, int count) {
    // Reds must stay at or below 255, since qRgb keeps only the low 8 bits of a channel and a
    // higher one would come back as a low red.
    std::vector<Run> runs;
    for (int red = firstRed; red < firstRed + number; ++red)
        runs.push_back({qRgb(red, green, blue), count});
    return runs;
}

// Joins runs left to right, so a case can be written as a sum; the left side is taken by value and
// extended.
std::vector<Run> operator+(std::vector<Run> a, const std::vector<Run>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The widths are summed first because the image needs its size before any pixel is set; x then
// runs on across the runs.
QImage rowPicture(const std::vector<Run>& runs) {
    int width = 0;
    for (const Run& run : runs)
        width += run.count;
    QImage picture(width, 1, QImage::Format_RGB32);
    int x = 0;
    for (const Run& run : runs) {
        for (int i = 0; i < run.count; ++i)
            picture.setPixel(x++, 0, run.color);
    }
    return picture;
}

// The mask drops alpha, so only red, green and blue are compared. The text is a # and six digits,
// which with the closing zero fills the 8 characters.
std::string colorText(QRgb color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", color & RGB_MASK);
    return text;
}

struct PopularityCase {
    const char* name;
    std::vector<Run> runs;
    // The first entries of the palette, in order.
    std::vector<QRgb> paletteStart;
    // Entries from here on are grey.
    int usedEntries;
    // Colours left out of the palette, each with the entry it takes; every other colour
    // keeps its own.
    std::map<QRgb, QRgb> replaced;
};

// GoogleTest finds this overload by its name and prints the case's name in place of its raw bytes.
void PrintTo(const PopularityCase& c, std::ostream* os) {
    *os << c.name;
}

class PopularityRule : public ::testing::TestWithParam<PopularityCase> {};

TEST_P(PopularityRule, ChoosesThePaletteAndEachPixelsEntry) {
    const PopularityCase& c = GetParam();
    const QImage picture = rowPicture(c.runs);
    const IndexedPicture reduced = formats::reduceColors(picture);

    ASSERT_EQ(reduced.width, picture.width());
    ASSERT_EQ(reduced.height, 1);
    // The pixel loop below indexes by x, so a wrong count has to end the test here.
    ASSERT_EQ(reduced.indices.size(), std::size_t(picture.width()));
    for (std::size_t i = 0; i < c.paletteStart.size(); ++i)
        EXPECT_EQ(colorText(reduced.palette[i]), colorText(c.paletteStart[i])) << "entry " << i;
    // Does nothing for a case that fills the palette, where usedEntries is 256.
    for (std::size_t i = std::size_t(c.usedEntries); i < reduced.palette.size(); ++i)
        EXPECT_EQ(colorText(reduced.palette[i]), colorText(Grey)) << "entry " << i;
    for (int x = 0; x < picture.width(); ++x) {
        const QRgb color = picture.pixel(x, 0);
        // The lookup matches whole QRgb values, alpha included: a pixel of an RGB32 image reads as
        // opaque, as does a colour made by qRgb.
        const auto replacement = c.replaced.find(color);
        const QRgb expected = replacement == c.replaced.end() ? color : replacement->second;
        EXPECT_EQ(colorText(reduced.palette[reduced.indices[std::size_t(x)]]), colorText(expected))
            << "pixel " << x << " of colour " << colorText(color);
    }
}

// The three full cases each offer more than 256 colours. In the second, red 255 with 3 pixels and
// reds 0 to 254 with 2 each take all 256 entries, so both single pixels must borrow: (40, 3, 0) is
// 3 away from (40, 0, 0). In the last, 2 blues and 254 reds fill the palette, and (0, 0, 95) is 5
// away from either blue.
INSTANTIATE_TEST_SUITE_P(
    Cases, PopularityRule,
    ::testing::Values(
        // Equally frequent colours come in ascending 0xRRGGBB order: blue before red.
        PopularityCase{"FewColoursAreKeptAndTheRestIsGrey",
                       {{qRgb(255, 0, 0), 5},
                        {qRgb(255, 255, 255), 9},
                        {qRgb(0, 0, 255), 5},
                        {Grey, 2},
                        {qRgb(0, 0, 0), 1}},
                       {qRgb(255, 255, 255), qRgb(0, 0, 255), qRgb(255, 0, 0), Grey, qRgb(0, 0, 0)},
                       5,
                       {}},
        PopularityCase{"RareColoursTakeTheNearestOfTheMostFrequent",
                       redRamp(255, 1, 0, 0, 3) + redRamp(0, 255, 0, 0, 2) +
                           std::vector<Run>{{qRgb(40, 3, 0), 1}, {qRgb(0, 200, 0), 1}},
                       {qRgb(255, 0, 0), qRgb(0, 0, 0), qRgb(1, 0, 0), qRgb(2, 0, 0)},
                       256,
                       {{qRgb(40, 3, 0), qRgb(40, 0, 0)}, {qRgb(0, 200, 0), qRgb(0, 0, 0)}}},
        // 257 equally rare colours: the highest misses the palette by its value alone.
        PopularityCase{"AFrequencyTieAtTheLastEntryKeepsTheLowerColour",
                       redRamp(0, 256, 0, 10, 1) + redRamp(255, 1, 0, 11, 1),
                       {qRgb(0, 0, 10), qRgb(1, 0, 10)},
                       256,
                       {{qRgb(255, 0, 11), qRgb(255, 0, 10)}}},
        // (0, 0, 95) lies as near (0, 0, 100) as (0, 0, 90): the first entry wins, though
        // its colour is the higher.
        PopularityCase{"ADistanceTieGoesToTheFirstEntry",
                       std::vector<Run>{{qRgb(0, 0, 100), 9}, {qRgb(0, 0, 90), 3}} +
                           redRamp(0, 254, 255, 255, 2) + std::vector<Run>{{qRgb(0, 0, 95), 1}},
                       {qRgb(0, 0, 100), qRgb(0, 0, 90), qRgb(0, 255, 255)},
                       256,
                       {{qRgb(0, 0, 95), qRgb(0, 0, 100)}}}),
    [](const ::testing::TestParamInfo<PopularityCase>& info) { return info.param.name; });

// Eight well separated colours, each blurred by up to 8 either way in every channel: far
// more colours than are counted one by one.
QImage blurredBlocksPicture() {
    // Each channel lies between 16 and 240, so a blur of 8 stays within 8 to 248 and never wraps
    // round.
    const QRgb bases[] = {qRgb(16, 16, 16),   qRgb(240, 240, 240), qRgb(200, 40, 40),
                          qRgb(40, 200, 40),  qRgb(40, 40, 200),   qRgb(200, 200, 60),
                          qRgb(60, 200, 200), qRgb(120, 120, 120)};
    QImage picture(GraphPictureWidth, GraphPictureHeight, QImage::Format_RGB32);
    // A fixed seed gives the same sequence of numbers on each run.
    std::mt19937 random(99);
    // The remainder is 0 to 16, so the shift is -8 to 8.
    const auto blur = [&](int channel) { return channel - 8 + int(random() % 17); };
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Cuts the width into eight upright bands: x = 0 gives base 0, and the last column
            // gives base 7.
            const QRgb base = bases[x * 8 / picture.width()];
            picture.setPixel(x, y, qRgb(blur(qRed(base)), blur(qGreen(base)), blur(qBlue(base))));
        }
    }
    return picture;
}

// The largest difference in a single channel, not a sum: (10, 20, 30) against (13, 20, 25) gives
// 5.
int channelError(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

TEST(ColorReduction, ManyColoursStayNearTheirOwn) {
    const QImage picture = blurredBlocksPicture();
    QSet<QRgb> colors;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            colors.insert(picture.pixel(x, y));
    }
    // Guards the premise of the test: with fewer distinct colours the picture would not exercise
    // the case it is meant for.
    ASSERT_GT(colors.size(), 4096);

    const IndexedPicture reduced = formats::reduceColors(picture);
    ASSERT_EQ(reduced.indices.size(), std::size_t(picture.width() * picture.height()));
    int worst = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Indices run row by row from the top, so pixel (x, y) stands at y * width + x.
            const QRgb entry =
                reduced.palette[reduced.indices[std::size_t(y * picture.width() + x)]];
            worst = std::max(worst, channelError(entry, picture.pixel(x, y)));
        }
    }
    // The bound holds for the worst pixel, so a single stray one fails the test. Two pixels of a
    // band can differ by 16 in a channel, so an entry at one extreme of the blur is too far from
    // the other, while the band's base colour is within 8 of them all.
    EXPECT_LE(worst, 12);
}

} // namespace
