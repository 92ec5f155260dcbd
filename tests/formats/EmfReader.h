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

// Where the fields the tests read stand, in bytes from the start of their record (or of
// their structure within it), named as in the format's structures.
namespace pointl {
constexpr int x = 0;
constexpr int y = 4;
} // namespace pointl
namespace rectl {
constexpr int left = 0;
constexpr int top = 4;
constexpr int right = 8;
constexpr int bottom = 12;
} // namespace rectl
namespace sizel {
constexpr int cx = 0;
constexpr int cy = 4;
} // namespace sizel

namespace emr {
constexpr int iType = 0;
constexpr int nSize = 4;
// The least a record holds: its type and size.
constexpr int size = 8;
} // namespace emr
namespace header {
constexpr int rclBounds = 8;
constexpr int rclFrame = 24;
constexpr int dSignature = 40;
constexpr int nVersion = 44;
constexpr int nBytes = 48;
constexpr int nRecords = 52;
constexpr int nHandles = 56;
constexpr int nDescription = 60;
constexpr int offDescription = 64;
constexpr int nPalEntries = 68;
constexpr int szlDevice = 72;
constexpr int szlMillimeters = 80;
constexpr int szlMicrometers = 100;
constexpr int size = 108;
} // namespace header
namespace eof {
constexpr int nSizeLast = 16;
constexpr int size = 20;
} // namespace eof
// EMR_SETTEXTCOLOR and EMR_SETBKCOLOR.
namespace setColor {
constexpr int crColor = 8;
}
// EMR_SETBKMODE and EMR_SETTEXTALIGN.
namespace setMode {
constexpr int iMode = 8;
}
// EMR_SELECTOBJECT and EMR_DELETEOBJECT.
namespace objectRecord {
constexpr int ihObject = 8;
}
// EMR_MOVETOEX and EMR_LINETO.
namespace pointRecord {
constexpr int ptl = 8;
}
namespace createPen {
constexpr int ihPen = 8;
constexpr int lopnStyle = 12;
constexpr int lopnWidth = 16;
constexpr int lopnColor = 24;
} // namespace createPen
namespace createBrushIndirect {
constexpr int ihBrush = 8;
constexpr int lbStyle = 12;
constexpr int lbColor = 16;
} // namespace createBrushIndirect
// The font is a LOGFONTW at elfw.
namespace extCreateFontIndirectW {
constexpr int ihFont = 8;
constexpr int lfHeight = 12;
constexpr int lfFaceName = 40;
constexpr int faceNameChars = 32;
} // namespace extCreateFontIndirectW
namespace rectangle {
constexpr int rclBox = 8;
}
// Its EMRTEXT's fields, which stand at emrtext = 36.
namespace extTextOutW {
constexpr int ptlReference = 36;
constexpr int nChars = 44;
constexpr int offString = 48;
constexpr int offDx = 72;
} // namespace extTextOutW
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
