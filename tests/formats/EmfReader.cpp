/*
 * Splits an enhanced metafile into records and plays them the way a device context would,
 * collecting rectangles, lines and texts as plain values that tests can compare. emfRecords()
 * checks the record sizes, and playEmf() feeds the records in file order to one EmfPlayer. The
 * order matters, because a drawing record takes the pen, brush, font, colours and position left by
 * earlier ones. Broken rules, such as drawing without a pen, are reported as test failures while
 * playing goes on.
 */
#include "formats/EmfReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <variant>

namespace {

using namespace emf;
// Only these values change what is played: any other pen or brush style counts as visible, any
// other background mode as opaque.
constexpr std::uint32_t PsNull = 5;
constexpr std::uint32_t BsNull = 1;
constexpr std::uint32_t Transparent = 1;

// A brush is its colour, or none for a null brush.
using Brush = std::optional<std::uint32_t>;
using Object = std::variant<PlayedPen, Brush, PlayedFont>;
// Must keep the order of the alternatives in Object, because the variant's index() is used with
// these values to address the same slots.
enum Kind { PenKind, BrushKind, FontKind };

// Reads exactly the given number of 16-bit units, nulls included.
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
    // The colour is kept while the mode is transparent, so switching back to opaque brings it into
    // use again.
    std::optional<std::uint32_t> background() const {
        return transparent_ ? std::nullopt : std::optional(backgroundColor_);
    }
    PlayedText text(const EmfRecord& record) const;

    std::uint32_t handleCount_;
    std::map<std::uint32_t, Object> objects_;
    // Copies of the selected objects, one slot per Kind. An empty slot means nothing was selected
    // yet, which pen(), brush() and text() report.
    std::array<std::optional<Object>, 3> selected_;
    // The handle behind each selected object; empty for the stock null pen and brush, which have
    // none in the table.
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
        backgroundColor_ = r.u32(setColor::crColor);
        break;
    case SetBkMode:
        transparent_ = r.u32(setMode::iMode) == Transparent;
        break;
    case SetTextColor:
        textColor_ = r.u32(setColor::crColor);
        break;
    case CreatePen:
        // The width is a point in the record, of which only x is taken.
        create(r.u32(createPen::ihPen),
               PlayedPen{r.u32(createPen::lopnStyle) == PsNull,
                         r.i32(createPen::lopnWidth + pointl::x), r.u32(createPen::lopnColor)});
        break;
    case CreateBrushIndirect:
        create(r.u32(createBrushIndirect::ihBrush),
               r.u32(createBrushIndirect::lbStyle) == BsNull
                   ? Brush()
                   : Brush(r.u32(createBrushIndirect::lbColor)));
        break;
    case ExtCreateFontIndirectW:
        // The face name fills a field of fixed length, so the text is cut at its first null.
        create(r.u32(extCreateFontIndirectW::ihFont),
               PlayedFont{utf16At(r, extCreateFontIndirectW::lfFaceName,
                                  extCreateFontIndirectW::faceNameChars)
                              .section(QChar(0), 0, 0),
                          r.i32(extCreateFontIndirectW::lfHeight)});
        break;
    case SelectObject:
        select(r.u32(objectRecord::ihObject));
        break;
    case DeleteObject:
        remove(r.u32(objectRecord::ihObject));
        break;
    case Rectangle:
        picture_.rectangles.push_back({r.i32(rectangle::rclBox + rectl::left),
                                       r.i32(rectangle::rclBox + rectl::top),
                                       r.i32(rectangle::rclBox + rectl::right),
                                       r.i32(rectangle::rclBox + rectl::bottom), pen(), brush()});
        break;
    case MoveToEx:
        x_ = r.i32(pointRecord::ptl + pointl::x);
        y_ = r.i32(pointRecord::ptl + pointl::y);
        break;
    case LineTo:
        // The line starts at the current position and its end becomes the new one. A move to (1,
        // 2) and lines to (5, 2) and (5, 9) give (1, 2)-(5, 2) and (5, 2)-(5, 9).
        picture_.lines.push_back({x_, y_, r.i32(pointRecord::ptl + pointl::x),
                                  r.i32(pointRecord::ptl + pointl::y), pen()});
        x_ = r.i32(pointRecord::ptl + pointl::x);
        y_ = r.i32(pointRecord::ptl + pointl::y);
        break;
    case ExtTextOutW:
        picture_.texts.push_back(text(r));
        break;
    default:
        ADD_FAILURE() << "unexpected record type " << r.type;
    }
}

void EmfPlayer::create(std::uint32_t handle, const Object& object) {
    // Handle 0 is not available for objects, so a count of 4 allows 1, 2 and 3.
    EXPECT_TRUE(handle >= 1 && handle < handleCount_) << "handle " << handle;
    EXPECT_FALSE(objects_.contains(handle)) << "handle " << handle << " is in use";
    objects_[handle] = object;
    // The most objects held at one time: deleting lowers the table's size but not this peak.
    picture_.peakObjects = std::max(picture_.peakObjects, int(objects_.size()));
}

void EmfPlayer::select(std::uint32_t handle) {
    // Stock objects are selected without having been created, so they must be handled before the
    // table is searched.
    if (handle == NullPen || handle == NullBrush) {
        const Kind kind = handle == NullPen ? PenKind : BrushKind;
        selected_[kind] = handle == NullPen ? Object(PlayedPen{true, 0, 0}) : Object(Brush());
        // Forgetting the handle lets the object selected before be deleted without a failure.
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
    // An empty slot compares unequal to every handle, so it passes. A failure is only recorded,
    // and the object is erased either way.
    EXPECT_NE(selectedHandle_[object->second.index()], handle) << "deletes a selected object";
    objects_.erase(object);
}

PlayedPen EmfPlayer::pen() const {
    EXPECT_TRUE(selected_[PenKind]) << "draws with no pen selected";
    // The expectation above does not stop the test, so an empty slot must still give some pen.
    return selected_[PenKind] ? std::get<PlayedPen>(*selected_[PenKind]) : PlayedPen{};
}

Brush EmfPlayer::brush() const {
    EXPECT_TRUE(selected_[BrushKind]) << "fills with no brush selected";
    return selected_[BrushKind] ? std::get<Brush>(*selected_[BrushKind]) : Brush();
}

PlayedText EmfPlayer::text(const EmfRecord& r) const {
    EXPECT_TRUE(selected_[FontKind]) << "writes with no font selected";
    const int chars = r.i32(extTextOutW::nChars);
    std::vector<int> advances;
    // offDx holds the offset of the advances from the start of the record; each takes 4 bytes, one
    // per character.
    for (int i = 0; i < chars; ++i)
        advances.push_back(r.i32(r.i32(extTextOutW::offDx) + 4 * i));
    const PlayedFont font =
        selected_[FontKind] ? std::get<PlayedFont>(*selected_[FontKind]) : PlayedFont{};
    return PlayedText{utf16At(r, r.i32(extTextOutW::offString), chars),
                      r.i32(extTextOutW::ptlReference + pointl::x),
                      r.i32(extTextOutW::ptlReference + pointl::y),
                      font,
                      textColor_,
                      background(),
                      advances};
}

} // namespace

// Cuts the file into whole records, each keeping its own bytes so that field offsets count from
// the record's start. At a bad size it reports a failure and returns the records found so far.
std::vector<EmfRecord> emfRecords(const QByteArray& file) {
    std::vector<EmfRecord> records;
    int offset = 0;
    while (offset + emr::size <= file.size()) {
        const std::uint32_t size = readU32(file, offset + emr::nSize);
        // A size below the record header could stall the loop, as 0 would not advance it. The loop
        // condition keeps the remaining length positive, so the conversion to unsigned is sound.
        if (size < emr::size || size % 4 != 0 || size > std::uint32_t(file.size() - offset)) {
            ADD_FAILURE() << "record at " << offset << " gives size " << size;
            return records;
        }
        records.push_back({readU32(file, offset + emr::iType), file.mid(offset, size)});
        offset += int(size);
    }
    EXPECT_EQ(offset, file.size()) << "bytes after the last whole record";
    return records;
}

PlayedPicture playEmf(const QByteArray& file) {
    const std::vector<EmfRecord> records = emfRecords(file);
    if (records.empty())
        return {};
    // The handle count must be known before the first object is created, so it is read from the
    // first record ahead of playing.
    EmfPlayer player(readU16(records.front().bytes, header::nHandles));
    for (const EmfRecord& record : records)
        player.play(record);
    return player.picture();
}
