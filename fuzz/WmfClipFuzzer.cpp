// Records fuzzed moves and lines, far beyond 16 bits too, writes them as a classic metafile
// and checks that the file is well formed and every line is cut, never wrapped.
#include "ClippedLineCheck.h"
#include "Failure.h"
#include "FuzzInput.h"
#include "TestFailureAbort.h"

#include "formats/MetafileCanvas.h"
#include "formats/WmfReader.h"
#include "formats/WmfWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int PictureWidth = 640;
constexpr int PictureHeight = 480;
constexpr std::size_t MostLines = 1000;

struct RecordedLine {
    PlaneSegment segment;
    int penWidth = 0;
};

std::optional<std::int64_t> coordinate(FuzzInput& input, bool short16) {
    if (short16)
        return input.next<std::int16_t>();
    return input.next<std::int32_t>();
}

// Each operation is a kind byte, then x and y. Bit 0 of the kind makes it a line (else a
// move), bits 1 and 2 make x and y 16-bit (else 32-bit), bits 3 to 7 give a line's pen width.
std::vector<RecordedLine> record(FuzzInput& input, formats::MetafileCanvas& canvas) {
    std::vector<RecordedLine> lines;
    PlanePoint position;
    while (lines.size() < MostLines) {
        const std::optional<std::uint8_t> kind = input.next<std::uint8_t>();
        if (!kind)
            break;
        const std::optional<std::int64_t> x = coordinate(input, *kind & 2);
        const std::optional<std::int64_t> y = coordinate(input, *kind & 4);
        if (!x || !y)
            break;
        const PlanePoint to{*x, *y};
        if (*kind & 1) {
            // Each line's own pen colour tells which recorded line a drawn one comes from.
            const int width = *kind >> 3;
            canvas.setPenColor(platform::TColor(lines.size() + 1));
            canvas.setPenWidth(width);
            canvas.LineTo(int(to.x), int(to.y));
            lines.push_back({{position, to}, width});
        } else {
            canvas.MoveTo(int(to.x), int(to.y));
        }
        position = to;
    }
    return lines;
}

// The drawn line of each recorded line, found by its pen colour; drawn lines must come in
// the recorded order, at most one for each, with the recorded pen width.
std::vector<std::optional<PlaneSegment>> drawnLines(const std::vector<RecordedLine>& recorded,
                                                    const std::vector<PlayedLine>& played) {
    std::vector<std::optional<PlaneSegment>> drawn(recorded.size());
    std::size_t next = 0;
    for (const PlayedLine& line : played) {
        const std::size_t index = std::size_t(line.pen.color) - 1;
        if (line.pen.color == 0 || index >= recorded.size() || index < next)
            fail("a line drawn with pen colour " + std::to_string(line.pen.color) +
                 " out of the recorded order");
        if (line.pen.null || line.pen.width != recorded[index].penWidth)
            fail("line " + std::to_string(index) + " drawn with another pen");
        drawn[index] = PlaneSegment{{line.x1, line.y1}, {line.x2, line.y2}};
        next = index + 1;
    }
    return drawn;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    abortOnTestFailure();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    formats::MetafileCanvas canvas(PictureWidth, PictureHeight, QStringLiteral("Sans"));
    FuzzInput input(data, size);
    const std::vector<RecordedLine> recorded = record(input, canvas);
    const QByteArray file = formats::placeableMetafileBytes(canvas);

    const PlayedPicture played = playWmf(file);
    for (const std::string& fault : wmfHeaderFaults(file, played))
        fail(fault);
    const std::vector<std::optional<PlaneSegment>> drawn = drawnLines(recorded, played.lines);
    for (std::size_t i = 0; i < recorded.size(); ++i)
        checkClippedLine(recorded[i].segment, drawn[i]);
    return 0;
}
