#pragma once

#include "support/PlayedPicture.h"

#include <vector>

// A test's reading of a placeable classic metafile.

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
