#pragma once

#include "formats/PlayedPicture.h"

#include <vector>

// A test's reading of an enhanced metafile.

// The record types and stock objects the program's enhanced metafiles use, as a reader
// knows them (written out here, not taken from the writer).
namespace emf {
enum RecordType : std::uint32_t {
    Header = 1,
    Eof = 14,
    SetBkMode = 18,
    SetTextAlign = 22,
    SetTextColor = 24,
    SetBkColor = 25,
    MoveToEx = 27,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrushIndirect = 39,
    DeleteObject = 40,
    Rectangle = 43,
    LineTo = 54,
    ExtCreateFontIndirectW = 82,
    ExtTextOutW = 84,
};

constexpr std::uint32_t NullBrush = 0x80000005;
constexpr std::uint32_t NullPen = 0x80000008;
} // namespace emf

struct EmfRecord {
    std::uint32_t type = 0;
    // The whole record, from its type on.
    QByteArray bytes;

    std::uint32_t u32(int offset) const { return readU32(bytes, offset); }
    std::int32_t i32(int offset) const { return std::int32_t(u32(offset)); }
};

// The file's records, walked by the sizes they give; a test failure when a size is not a
// whole number of 32-bit words or runs past the end.
std::vector<EmfRecord> emfRecords(const QByteArray& file);

// Plays the records back; a test failure for a record a reader would reject or
// misread: an object created over a live handle or beyond the header's handle count, a
// selection or deletion of no live object, the deletion of a selected object, drawing
// with no pen, brush or font selected, or an unknown record.
PlayedPicture playEmf(const QByteArray& file);
