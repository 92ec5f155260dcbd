#include "formats/EmfReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <variant>

namespace {

using namespace emf;
constexpr std::uint32_t PsNull = 5;
constexpr std::uint32_t BsNull = 1;
constexpr std::uint32_t Transparent = 1;

// A brush is its colour, or none for a null brush.
using Brush = std::optional<std::uint32_t>;
using Object = std::variant<PlayedPen, Brush, PlayedFont>;
enum Kind { PenKind, BrushKind, FontKind };

QString utf16At(const EmfRecord& record, int offset, int chars) {
    QString text;
    for (int i = 0; i < chars; ++i)
        text.append(QChar(readU16(record.bytes, offset + 2 * i)));
    return text;
}

class EmfPlayer {
public:
    explicit EmfPlayer(std::uint32_t handleCount) : handleCount_(handleCount) {}

    void play(const EmfRecord& record);
    PlayedPicture picture() const { return picture_; }

private:
    void create(std::uint32_t handle, const Object& object);
    void select(std::uint32_t handle);
    void remove(std::uint32_t handle);
    PlayedPen pen() const;
    Brush brush() const;
    std::optional<std::uint32_t> background() const {
        return transparent_ ? std::nullopt : std::optional(backgroundColor_);
    }
    PlayedText text(const EmfRecord& record) const;

    std::uint32_t handleCount_;
    std::map<std::uint32_t, Object> objects_;
    std::array<std::optional<Object>, 3> selected_;
    std::array<std::optional<std::uint32_t>, 3> selectedHandle_;
    int x_ = 0;
    int y_ = 0;
    std::uint32_t textColor_ = 0;
    bool transparent_ = false;
    std::uint32_t backgroundColor_ = 0xFFFFFF;
    PlayedPicture picture_;
};

void EmfPlayer::play(const EmfRecord& r) {
    switch (r.type) {
    case Header:
    case Eof:
    case SetTextAlign:
        break;
    case SetBkColor:
        backgroundColor_ = r.u32(8);
        break;
    case SetBkMode:
        transparent_ = r.u32(8) == Transparent;
        break;
    case SetTextColor:
        textColor_ = r.u32(8);
        break;
    case CreatePen:
        create(r.u32(8), PlayedPen{r.u32(12) == PsNull, r.i32(16), r.u32(24)});
        break;
    case CreateBrushIndirect:
        create(r.u32(8), r.u32(12) == BsNull ? Brush() : Brush(r.u32(16)));
        break;
    case ExtCreateFontIndirectW:
        create(r.u32(8), PlayedFont{utf16At(r, 40, 32).section(QChar(0), 0, 0), r.i32(12)});
        break;
    case SelectObject:
        select(r.u32(8));
        break;
    case DeleteObject:
        remove(r.u32(8));
        break;
    case Rectangle:
        picture_.rectangles.push_back({r.i32(8), r.i32(12), r.i32(16), r.i32(20), pen(), brush()});
        break;
    case MoveToEx:
        x_ = r.i32(8);
        y_ = r.i32(12);
        break;
    case LineTo:
        picture_.lines.push_back({x_, y_, r.i32(8), r.i32(12), pen()});
        x_ = r.i32(8);
        y_ = r.i32(12);
        break;
    case ExtTextOutW:
        picture_.texts.push_back(text(r));
        break;
    default:
        ADD_FAILURE() << "unexpected record type " << r.type;
    }
}

void EmfPlayer::create(std::uint32_t handle, const Object& object) {
    EXPECT_TRUE(handle >= 1 && handle < handleCount_) << "handle " << handle;
    EXPECT_FALSE(objects_.contains(handle)) << "handle " << handle << " is in use";
    objects_[handle] = object;
    picture_.peakObjects = std::max(picture_.peakObjects, int(objects_.size()));
}

void EmfPlayer::select(std::uint32_t handle) {
    if (handle == NullPen || handle == NullBrush) {
        const Kind kind = handle == NullPen ? PenKind : BrushKind;
        selected_[kind] = handle == NullPen ? Object(PlayedPen{true, 0, 0}) : Object(Brush());
        selectedHandle_[kind].reset();
        return;
    }
    const auto object = objects_.find(handle);
    if (object == objects_.end()) {
        ADD_FAILURE() << "selects handle " << handle << ", which holds no object";
        return;
    }
    selected_[object->second.index()] = object->second;
    selectedHandle_[object->second.index()] = handle;
}

void EmfPlayer::remove(std::uint32_t handle) {
    const auto object = objects_.find(handle);
    if (object == objects_.end()) {
        ADD_FAILURE() << "deletes handle " << handle << ", which holds no object";
        return;
    }
    EXPECT_NE(selectedHandle_[object->second.index()], handle) << "deletes a selected object";
    objects_.erase(object);
}

PlayedPen EmfPlayer::pen() const {
    EXPECT_TRUE(selected_[PenKind]) << "draws with no pen selected";
    return selected_[PenKind] ? std::get<PlayedPen>(*selected_[PenKind]) : PlayedPen{};
}

Brush EmfPlayer::brush() const {
    EXPECT_TRUE(selected_[BrushKind]) << "fills with no brush selected";
    return selected_[BrushKind] ? std::get<Brush>(*selected_[BrushKind]) : Brush();
}

PlayedText EmfPlayer::text(const EmfRecord& r) const {
    EXPECT_TRUE(selected_[FontKind]) << "writes with no font selected";
    const int chars = r.i32(44);
    std::vector<int> advances;
    for (int i = 0; i < chars; ++i)
        advances.push_back(r.i32(r.i32(72) + 4 * i));
    const PlayedFont font =
        selected_[FontKind] ? std::get<PlayedFont>(*selected_[FontKind]) : PlayedFont{};
    return PlayedText{utf16At(r, r.i32(48), chars),
                      r.i32(36),
                      r.i32(40),
                      font,
                      textColor_,
                      background(),
                      advances};
}

} // namespace

std::vector<EmfRecord> emfRecords(const QByteArray& file) {
    std::vector<EmfRecord> records;
    int offset = 0;
    while (offset + 8 <= file.size()) {
        const std::uint32_t size = readU32(file, offset + 4);
        if (size < 8 || size % 4 != 0 || size > std::uint32_t(file.size() - offset)) {
            ADD_FAILURE() << "record at " << offset << " gives size " << size;
            return records;
        }
        records.push_back({readU32(file, offset), file.mid(offset, size)});
        offset += int(size);
    }
    EXPECT_EQ(offset, file.size()) << "bytes after the last whole record";
    return records;
}

PlayedPicture playEmf(const QByteArray& file) {
    const std::vector<EmfRecord> records = emfRecords(file);
    if (records.empty())
        return {};
    EmfPlayer player(readU16(records.front().bytes, 56));
    for (const EmfRecord& record : records)
        player.play(record);
    return player.picture();
}
