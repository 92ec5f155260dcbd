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
    case Eof:
    case SetMapMode:
    case SetWindowOrg:
    case SetWindowExt:
    case SetTextAlign:
        break;
    case SetBkColor:
        backgroundColor_ = readU32(r.bytes, 6);
        break;
    case SetBkMode:
        transparent_ = r.param(0) == Transparent;
        break;
    case SetTextColor:
        textColor_ = readU32(r.bytes, 6);
        break;
    case CreatePenIndirect:
        create(PlayedPen{r.param(0) == PsNull, r.param(1), readU32(r.bytes, 12)});
        break;
    case CreateBrushIndirect:
        create(r.param(0) == BsNull ? Brush() : Brush(readU32(r.bytes, 8)));
        break;
    case CreateFontIndirect:
        create(PlayedFont{QString::fromLatin1(r.bytes.mid(24, 32).constData()), r.param(0)});
        break;
    case SelectObject:
        select(r.param(0));
        break;
    case DeleteObject:
        remove(r.param(0));
        break;
    case Rectangle:
        picture_.rectangles.push_back(
            {r.param(3), r.param(2), r.param(1), r.param(0), pen(), brush()});
        break;
    case MoveTo:
        x_ = r.param(1);
        y_ = r.param(0);
        break;
    case LineTo:
        picture_.lines.push_back({x_, y_, r.param(1), r.param(0), pen()});
        x_ = r.param(1);
        y_ = r.param(0);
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
    const int length = r.param(2);
    const int stringOffset = 14 + (r.param(3) & EtoOpaqueOrClipped ? 8 : 0);
    const int dxOffset = stringOffset + (length + 1) / 2 * 2;
    std::vector<int> advances;
    for (int i = 0; dxOffset + 2 * i < r.bytes.size(); ++i)
        advances.push_back(std::int16_t(readU16(r.bytes, dxOffset + 2 * i)));
    const PlayedFont font =
        selected_[FontKind] ? std::get<PlayedFont>(*selected_[FontKind]) : PlayedFont{};
    return PlayedText{QString::fromLatin1(r.bytes.mid(stringOffset, length)),
                      r.param(1),
                      r.param(0),
                      font,
                      textColor_,
                      background(),
                      advances};
}

} // namespace

std::vector<WmfRecord> wmfRecords(const QByteArray& file) {
    std::vector<WmfRecord> records;
    int offset = PlaceableHeaderBytes + MetaHeaderBytes;
    while (offset + 6 <= file.size()) {
        const std::uint32_t words = readU32(file, offset);
        if (words < 3 || words > std::uint32_t(file.size() - offset) / 2) {
            ADD_FAILURE() << "record at " << offset << " gives size " << words << " words";
            return records;
        }
        records.push_back({readU16(file, offset + 4), file.mid(offset, int(words) * 2)});
        offset += int(words) * 2;
    }
    EXPECT_EQ(offset, file.size()) << "bytes after the last whole record";
    return records;
}

PlayedPicture playWmf(const QByteArray& file) {
    if (file.size() < PlaceableHeaderBytes + MetaHeaderBytes) {
        ADD_FAILURE() << "file of " << file.size() << " bytes has no headers";
        return {};
    }
    WmfPlayer player(readU16(file, PlaceableHeaderBytes + 10));
    for (const WmfRecord& record : wmfRecords(file))
        player.play(record);
    return player.picture();
}
