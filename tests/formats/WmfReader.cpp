/*
 * Splits a placeable metafile into records and replays them on a small model of a drawing surface,
 * giving tests a picture to compare. playWmf sizes the object table from the header, passes the
 * records to the player in file order and returns the picture gathered. Shapes and text take their
 * pen, brush, font, colours and position from what earlier records left behind, so order matters.
 * Faults in the bytes become GoogleTest failures, after which reading goes on or stops early.
 */
#include "formats/WmfReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <variant>

namespace {

using namespace wmf;

constexpr int PsNull = 5;
constexpr int BsNull = 1;
constexpr int Transparent = 1;
// Options that put a rectangle before the text.
constexpr int EtoOpaqueOrClipped = 0x0006;

using Brush = std::optional<std::uint32_t>;
using Object = std::variant<PlayedPen, Brush, PlayedFont>;
// Must keep the order of Object's alternatives: select() stores by the variant's index, and the
// drawing helpers look up by Kind. Out of step, std::get would throw.
enum Kind { PenKind, BrushKind, FontKind };

class WmfPlayer {
public:
    explicit WmfPlayer(int tableSize) : slots_(std::size_t(tableSize)) {}

    void play(const WmfRecord& record);
    PlayedPicture picture() const { return picture_; }

private:
    void create(const Object& object);
    void select(int slot);
    void remove(int slot);
    PlayedPen pen() const;
    Brush brush() const;
    std::optional<std::uint32_t> background() const {
        return transparent_ ? std::nullopt : std::optional(backgroundColor_);
    }
    PlayedText text(const WmfRecord& record) const;

    std::vector<std::optional<Object>> slots_;
    std::array<std::optional<Object>, 3> selected_;
    // Where the selected copies came from, kept so that remove() can spot a slot still in use.
    std::array<std::optional<int>, 3> selectedSlot_;
    int x_ = 0;
    int y_ = 0;
    std::uint32_t textColor_ = 0;
    bool transparent_ = false;
    std::uint32_t backgroundColor_ = 0xFFFFFF;
    PlayedPicture picture_;
};

void WmfPlayer::play(const WmfRecord& r) {
    switch (r.function) {
    // Coordinates stay as the records give them, so the mapping records change nothing here. Eof
    // does not end playback either.
    case Eof:
    case SetMapMode:
    case SetWindowOrg:
    case SetWindowExt:
    case SetTextAlign:
        break;
    case SetBkColor:
        backgroundColor_ = r.u32(setColor::ColorRef);
        break;
    case SetBkMode:
        transparent_ = r.i16(setBkMode::BkMode) == Transparent;
        break;
    case SetTextColor:
        textColor_ = r.u32(setColor::ColorRef);
        break;
    case CreatePenIndirect:
        create(PlayedPen{r.i16(createPenIndirect::PenStyle) == PsNull,
                         r.i16(createPenIndirect::Width), r.u32(createPenIndirect::ColorRef)});
        break;
    case CreateBrushIndirect:
        // A null brush still takes a slot: that slot holds an empty Brush, while a free slot holds
        // no Object.
        create(r.i16(createBrushIndirect::BrushStyle) == BsNull
                   ? Brush()
                   : Brush(r.u32(createBrushIndirect::ColorRef)));
        break;
    case CreateFontIndirect:
        // Going through a char pointer ends the name at its first NUL, which drops what follows it
        // in the 32-byte field.
        create(PlayedFont{
            QString::fromLatin1(
                r.bytes.mid(createFontIndirect::Facename, createFontIndirect::facenameBytes)
                    .constData()),
            r.i16(createFontIndirect::Height)});
        break;
    case SelectObject:
        select(r.i16(objectRecord::ObjectIndex));
        break;
    case DeleteObject:
        remove(r.i16(objectRecord::ObjectIndex));
        break;
    case Rectangle:
        picture_.rectangles.push_back({r.i16(rectangle::LeftRect), r.i16(rectangle::TopRect),
                                       r.i16(rectangle::RightRect), r.i16(rectangle::BottomRect),
                                       pen(), brush()});
        break;
    case MoveTo:
        x_ = r.i16(pointRecord::X);
        y_ = r.i16(pointRecord::Y);
        break;
    case LineTo:
        // Recorded before the position moves, since the old position is the line's start: from
        // 0,0, LineTo 10,5 gives 0,0 to 10,5, and the next line starts at 10,5.
        picture_.lines.push_back({x_, y_, r.i16(pointRecord::X), r.i16(pointRecord::Y), pen()});
        x_ = r.i16(pointRecord::X);
        y_ = r.i16(pointRecord::Y);
        break;
    case ExtTextOut:
        picture_.texts.push_back(text(r));
        break;
    default:
        ADD_FAILURE() << "unexpected record function " << r.function;
    }
}

void WmfPlayer::create(const Object& object) {
    const auto free = std::find(slots_.begin(), slots_.end(), std::nullopt);
    if (free == slots_.end()) {
        ADD_FAILURE() << "object table of " << slots_.size() << " slots is full";
        return;
    }
    *free = object;
    // Counts live objects, not creations: three created, one deleted and one more created peak at
    // 3.
    const auto alive = std::count_if(slots_.begin(), slots_.end(), [](auto& s) { return bool(s); });
    picture_.peakObjects = std::max(picture_.peakObjects, int(alive));
}

void WmfPlayer::select(int slot) {
    if (slot < 0 || slot >= int(slots_.size()) || !slots_[std::size_t(slot)]) {
        ADD_FAILURE() << "selects slot " << slot << ", which holds no object";
        return;
    }
    const Object& object = *slots_[std::size_t(slot)];
    selected_[object.index()] = object;
    selectedSlot_[object.index()] = slot;
}

void WmfPlayer::remove(int slot) {
    if (slot < 0 || slot >= int(slots_.size()) || !slots_[std::size_t(slot)]) {
        ADD_FAILURE() << "deletes slot " << slot << ", which holds no object";
        return;
    }
    // An empty selectedSlot_ entry differs from any number, so a kind not yet selected passes. The
    // slot is emptied even when this check fails.
    EXPECT_NE(selectedSlot_[slots_[std::size_t(slot)]->index()], slot)
        << "deletes a selected object";
    slots_[std::size_t(slot)].reset();
}

PlayedPen WmfPlayer::pen() const {
    EXPECT_TRUE(selected_[PenKind]) << "draws with no pen selected";
    return selected_[PenKind] ? std::get<PlayedPen>(*selected_[PenKind]) : PlayedPen{};
}

Brush WmfPlayer::brush() const {
    EXPECT_TRUE(selected_[BrushKind]) << "fills with no brush selected";
    return selected_[BrushKind] ? std::get<Brush>(*selected_[BrushKind]) : Brush();
}

PlayedText WmfPlayer::text(const WmfRecord& r) const {
    EXPECT_TRUE(selected_[FontKind]) << "writes with no font selected";
    const int length = r.i16(extTextOut::StringLength);
    const int stringOffset =
        extTextOut::Rectangle +
        (r.i16(extTextOut::fwOpts) & EtoOpaqueOrClipped ? extTextOut::rectangleBytes : 0);
    // The string is padded to an even length and the advances follow it. Five characters without a
    // rectangle start at 14 and take 6 bytes, so the advances start at 20; with the rectangle they
    // start at 28.
    const int dxOffset = stringOffset + (length + 1) / 2 * 2;
    std::vector<int> advances;
    // The advances run to the record's end. Size and offset are both even, so a value that starts
    // inside is whole; a record without advances gives an empty list.
    for (int i = 0; dxOffset + 2 * i < r.bytes.size(); ++i)
        advances.push_back(std::int16_t(readU16(r.bytes, dxOffset + 2 * i)));
    const PlayedFont font =
        selected_[FontKind] ? std::get<PlayedFont>(*selected_[FontKind]) : PlayedFont{};
    return PlayedText{QString::fromLatin1(r.bytes.mid(stringOffset, length)),
                      r.i16(extTextOut::X),
                      r.i16(extTextOut::Y),
                      font,
                      textColor_,
                      background(),
                      advances};
}

} // namespace

std::vector<WmfRecord> wmfRecords(const QByteArray& file) {
    std::vector<WmfRecord> records;
    int offset = PlaceableHeaderBytes + MetaHeaderBytes;
    while (offset + record::rdParm <= file.size()) {
        const std::uint32_t words = readU32(file, offset + record::rdSize);
        // Fewer than 3 words cannot hold the size and function, and zero would loop forever.
        // Comparing in words, before multiplying, keeps a huge size from overflowing int: with 20
        // bytes left, 10 passes and 11 fails.
        if (words < record::rdParm / 2 || words > std::uint32_t(file.size() - offset) / 2) {
            ADD_FAILURE() << "record at " << offset << " gives size " << words << " words";
            return records;
        }
        records.push_back(
            {readU16(file, offset + record::rdFunction), file.mid(offset, int(words) * 2)});
        offset += int(words) * 2;
    }
    // The loop also stops when fewer than 6 bytes remain, so a short tail shows up here.
    EXPECT_EQ(offset, file.size()) << "bytes after the last whole record";
    return records;
}

PlayedPicture playWmf(const QByteArray& file) {
    // Comes first because the object count is read from offset 32, inside the second header.
    if (file.size() < PlaceableHeaderBytes + MetaHeaderBytes) {
        ADD_FAILURE() << "file of " << file.size() << " bytes has no headers";
        return {};
    }
    WmfPlayer player(readU16(file, PlaceableHeaderBytes + header::mtNoObjects));
    for (const WmfRecord& record : wmfRecords(file))
        player.play(record);
    return player.picture();
}
