#pragma once

#include "formats/PlayedPicture.h"

#include <vector>

// A test's reading of a placeable classic metafile.

// The record functions the program's classic metafiles use, as a reader knows them
// (written out here, not taken from the writer).
namespace wmf {
enum Function : std::uint16_t {
    Eof = 0x0000,
    SetBkMode = 0x0102,
    SetMapMode = 0x0103,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    DeleteObject = 0x01F0,
    SetBkColor = 0x0201,
    SetTextColor = 0x0209,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    Rectangle = 0x041B,
    ExtTextOut = 0x0A32,
};
} // namespace wmf

inline constexpr int PlaceableHeaderBytes = 22;
inline constexpr int MetaHeaderBytes = 18;

struct WmfRecord {
    std::uint16_t function = 0;
    // The whole record, from its size on.
    QByteArray bytes;

    std::uint32_t words() const { return readU32(bytes, 0); }
    // The 16-bit parameter at the given index.
    std::int16_t param(int index) const { return std::int16_t(readU16(bytes, 6 + 2 * index)); }
};

// The records after the two headers, walked by the sizes they give; a test failure when a
// size is too small or runs past the end.
std::vector<WmfRecord> wmfRecords(const QByteArray& file);

// Plays the records back; a test failure for a record a reader would reject or misread:
// an object table fuller than the header says, a selection or deletion of an empty slot,
// the deletion of a selected object, drawing with no pen, brush or font selected, or an
// unknown record. New objects take the lowest free slot, as in a reader.
PlayedPicture playWmf(const QByteArray& file);
