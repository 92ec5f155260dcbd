#pragma once

#include "formats/PlayedPicture.h"

#include <string>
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

// Where the fields the tests read stand, in bytes from the start of their structure, named
// as in the format.
// The placeable header, which starts the file; its BoundingBox is Left, Top, Right, Bottom.
namespace placeable {
constexpr int Key = 0;
constexpr int HWmf = 4;
constexpr int BoundingBox = 6;
constexpr int Inch = 14;
constexpr int Reserved = 16;
constexpr int Checksum = 20;
} // namespace placeable
// METAHEADER, which follows the placeable header.
namespace header {
constexpr int mtType = 0;
constexpr int mtHeaderSize = 2;
constexpr int mtVersion = 4;
constexpr int mtSize = 6;
constexpr int mtNoObjects = 10;
constexpr int mtMaxRecord = 12;
constexpr int mtNoParameters = 16;
} // namespace header
// METARECORD; the records' parameters follow from rdParm on.
namespace record {
constexpr int rdSize = 0;
constexpr int rdFunction = 4;
constexpr int rdParm = 6;
} // namespace record
namespace setMapMode {
constexpr int MapMode = 6;
}
namespace setBkMode {
constexpr int BkMode = 6;
}
// META_SETBKCOLOR and META_SETTEXTCOLOR.
namespace setColor {
constexpr int ColorRef = 6;
}
// META_SELECTOBJECT and META_DELETEOBJECT.
namespace objectRecord {
constexpr int ObjectIndex = 6;
}
// META_MOVETO, META_LINETO, META_SETWINDOWORG and META_SETWINDOWEXT.
namespace pointRecord {
constexpr int Y = 6;
constexpr int X = 8;
} // namespace pointRecord
// Its LogPen's fields.
namespace createPenIndirect {
constexpr int PenStyle = 6;
constexpr int Width = 8;
constexpr int ColorRef = 12;
} // namespace createPenIndirect
// Its LogBrush's fields.
namespace createBrushIndirect {
constexpr int BrushStyle = 6;
constexpr int ColorRef = 8;
} // namespace createBrushIndirect
// Its Font's fields.
namespace createFontIndirect {
constexpr int Height = 6;
constexpr int Facename = 24;
constexpr int facenameBytes = 32;
} // namespace createFontIndirect
namespace rectangle {
constexpr int BottomRect = 6;
constexpr int RightRect = 8;
constexpr int TopRect = 10;
constexpr int LeftRect = 12;
} // namespace rectangle
// Rectangle is there only when fwOpts asks for it; String follows it, or fwOpts.
namespace extTextOut {
constexpr int Y = 6;
constexpr int X = 8;
constexpr int StringLength = 10;
constexpr int fwOpts = 12;
constexpr int Rectangle = 14;
constexpr int rectangleBytes = 8;
} // namespace extTextOut
} // namespace wmf

inline constexpr int PlaceableHeaderBytes = 22;
inline constexpr int MetaHeaderBytes = 18;

struct WmfRecord {
    std::uint16_t function = 0;
    // The whole record, from its size on.
    QByteArray bytes;

    std::uint32_t words() const { return readU32(bytes, wmf::record::rdSize); }
    std::int16_t i16(int offset) const { return std::int16_t(readU16(bytes, offset)); }
    std::uint32_t u32(int offset) const { return readU32(bytes, offset); }
};

// The records after the two headers, walked by the sizes they give; a test failure when a
// size is too small or runs past the end.
std::vector<WmfRecord> wmfRecords(const QByteArray& file);

// What a reader relies on that the two headers break, one line each, starting with the
// field's name: the placeable header's key, checksum and picture, the metafile header's
// fixed fields, and its size, object count and largest record against the records and the
// played picture; then one end-of-file record, the last. None for a well-formed file.
std::vector<std::string> wmfHeaderFaults(const QByteArray& file, const PlayedPicture& played);

// Plays the records back; a test failure for a record a reader would reject or misread:
// an object table fuller than the header says, a selection or deletion of an empty slot,
// the deletion of a selected object, drawing with no pen, brush or font selected, or an
// unknown record. New objects take the lowest free slot, as in a reader.
PlayedPicture playWmf(const QByteArray& file);
