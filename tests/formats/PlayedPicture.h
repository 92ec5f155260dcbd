#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

// What a metafile reader draws, gathered by playing a file's records back the way a reader
// does: objects in a table, one pen, brush and font selected at a time, a current position.

inline std::uint16_t readU16(const QByteArray& bytes, int offset) {
    return std::uint16_t(std::uint8_t(bytes.at(offset)) | std::uint8_t(bytes.at(offset + 1)) << 8);
}

inline std::uint32_t readU32(const QByteArray& bytes, int offset) {
    return readU16(bytes, offset) | std::uint32_t(readU16(bytes, offset + 2)) << 16;
}

struct PlayedPen {
    bool null = false;
    int width = 0;
    std::uint32_t color = 0;
    bool operator==(const PlayedPen&) const = default;
};

struct PlayedFont {
    QString face;
    int height = 0;
    bool operator==(const PlayedFont&) const = default;
};

struct PlayedLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    PlayedPen pen;
    bool operator==(const PlayedLine&) const = default;
};

struct PlayedRectangle {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    PlayedPen pen;
    // No colour for a null brush.
    std::optional<std::uint32_t> brush;
    bool operator==(const PlayedRectangle&) const = default;
};

struct PlayedText {
    QString text;
    int x = 0;
    int y = 0;
    PlayedFont font;
    std::uint32_t color = 0;
    // No colour for a transparent background.
    std::optional<std::uint32_t> background;
    std::vector<int> advances;
    bool operator==(const PlayedText&) const = default;
};

struct PlayedPicture {
    std::vector<PlayedLine> lines;
    std::vector<PlayedRectangle> rectangles;
    std::vector<PlayedText> texts;
    // How many objects were alive at once at most.
    int peakObjects = 0;
};

// How a failing comparison shows them.
std::ostream& operator<<(std::ostream& out, const PlayedPen& pen);
std::ostream& operator<<(std::ostream& out, const PlayedLine& line);
std::ostream& operator<<(std::ostream& out, const PlayedRectangle& rectangle);
std::ostream& operator<<(std::ostream& out, const PlayedText& text);
