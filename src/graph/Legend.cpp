/*
 * Arranges legend entries in rows and draws each as a sample followed by its text. layOut alone
 * decides the places: legendRows runs it just to count rows and drawLegend runs it to draw, so
 * both agree when given the same entries, left and right. Places stay at scale 1 until they are
 * drawn.
 */
#include "graph/Legend.h"

#include "graph/DashedLine.h"
#include "graph/DataMarker.h"

namespace {

// The sample's width, the space after it and between entries, at scale 1.
constexpr int SampleWidth = 22;
constexpr int SampleGap = 4;
constexpr int EntryGap = 12;
// Wider than any character of the legend's font takes on average, so texts never meet.
constexpr int CharacterWidth = 6;
// Where a sample's middle lies below its row's top.
constexpr int SampleDrop = 7;

// "Run" takes 22 + 4 + 18 + 12 = 56. The size counts bytes, so a letter of two bytes in UTF-8 gets
// the room of two.
int entryWidth(const LegendEntry& entry) {
    return SampleWidth + SampleGap + CharacterWidth * int(entry.text.size()) + EntryGap;
}

// Calls place(entry, x, row) for each entry where it goes, at scale 1; returns the rows.
template <typename Place>
int layOut(const std::vector<LegendEntry>& entries, int left, int right, Place place) {
    int x = left;
    int row = 0;
    for (const LegendEntry& entry : entries) {
        const int width = entryWidth(entry);
        // The gap after an entry may pass the right edge: between 0 and 100, a second entry of 56
        // ends at 112 − 12 = 100 and stays. A row's first entry is never wrapped, however wide,
        // since a new row would give it no more room.
        if (x > left && x + width - EntryGap > right) {
            x = left;
            ++row;
        }
        place(entry, x, row);
        x += width;
    }
    return entries.empty() ? 0 : row + 1;
}

void drawSample(platform::Canvas& canvas, int s, const LegendEntry& entry, int x, int y) {
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenColor(entry.color);
    canvas.setPenWidth(s);
    const int middle = (x + SampleWidth / 2) * s;
    // From here y is in canvas units, while x stays at scale 1 and is multiplied at each use.
    y *= s;
    switch (entry.sample) {
    case LegendEntry::Sample::Line:
        canvas.setPenWidth((entry.width > 0 ? entry.width : 2) * s);
        canvas.MoveTo(x * s, y);
        canvas.LineTo((x + SampleWidth) * s, y);
        break;
    case LegendEntry::Sample::DashedLine:
    case LegendEntry::Sample::DottedLine:
    case LegendEntry::Sample::DashDottedLine: {
        // Width 1 keeps the narrow patterns, and width 0 also keeps the pen of one unit set above.
        const bool wide = entry.width > 1;
        if (entry.width > 0)
            canvas.setPenWidth(entry.width * s);
        DashedLine line(canvas, s,
                        entry.sample == LegendEntry::Sample::DottedLine ? (wide ? WideDots : Dots)
                        : entry.sample == LegendEntry::Sample::DashDottedLine
                            ? (wide ? WideDashDots : DashDots)
                            : (wide ? WideDashes : Dashes));
        line.start({(long double)(x * s), (long double)y});
        line.to({(long double)((x + SampleWidth) * s), (long double)y});
        break;
    }
    case LegendEntry::Sample::Square:
        canvas.setBrushClear();
        // The right and bottom are exclusive, so at scale 1 this covers nine pixels with the
        // middle one at the centre.
        canvas.Rectangle(middle - 4 * s, y - 4 * s, middle + 5 * s, y + 5 * s);
        break;
    case LegendEntry::Sample::FilledSquare:
        canvas.setBrushColor(entry.color);
        canvas.Rectangle(middle - 3 * s, y - 3 * s, middle + 4 * s, y + 4 * s);
        // drawLegend clears the brush only once, before the first entry, so the fill must not be
        // left for the entries that follow.
        canvas.setBrushClear();
        break;
    case LegendEntry::Sample::Diamond:
        canvas.MoveTo(middle, y - 4 * s);
        canvas.LineTo(middle + 4 * s, y);
        canvas.LineTo(middle, y + 4 * s);
        canvas.LineTo(middle - 4 * s, y);
        canvas.LineTo(middle, y - 4 * s);
        break;
    case LegendEntry::Sample::SquareMark:
        drawDataMarker(canvas, s, DataMarker::Square, {middle, y});
        break;
    case LegendEntry::Sample::TriangleMark:
        drawDataMarker(canvas, s, DataMarker::Triangle, {middle, y});
        break;
    case LegendEntry::Sample::CrossMark:
        drawDataMarker(canvas, s, DataMarker::Cross, {middle, y});
        break;
    // Nothing is drawn, but the sample's room stays empty, as the text's place is the same for
    // every entry.
    case LegendEntry::Sample::Note:
        break;
    }
}

} // namespace

int legendRows(const std::vector<LegendEntry>& entries, int left, int right) {
    return layOut(entries, left, right, [](const LegendEntry&, int, int) {});
}

void drawLegend(platform::Canvas& canvas, int s, const std::vector<LegendEntry>& entries, int left,
                int top, int right) {
    canvas.setBrushClear();
    canvas.setFontSize(LegendFontPoints * s);
    canvas.setFontColor(platform::clBlack);
    layOut(entries, left, right, [&](const LegendEntry& entry, int x, int row) {
        // With top at 10, row 2 begins at 10 + 26 = 36 and its samples are centred on 43.
        const int rowTop = top + LegendRowHeight * row;
        drawSample(canvas, s, entry, x, rowTop + SampleDrop);
        canvas.TextOut((x + SampleWidth + SampleGap) * s, rowTop * s, entry.text);
    });
}
