/*
 * Plays a metafile's records back into the lines, rectangles and texts they draw, and checks the
 * file's headers against those records. wmfRecords cuts the bytes after the two headers into
 * records, and playWmf feeds them in file order to a WmfPlayer, which keeps the object table, the
 * selections and the drawing state between them. wmfHeaderFaults needs the picture that playWmf
 * made of the same file, since the header's object count is checked against its peak. A record
 * that cannot be played fails the running test, while header faults come back as strings.
 */
#include "formats/WmfReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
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
// The order must match the alternatives of Object, because an object's variant index picks its
// place in the selection arrays.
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

    // An empty slot is free. A null brush is an object like the others: its slot is filled and
    // only the Brush inside is empty.
    std::vector<std::optional<Object>> slots_;
    // Copies of the selected objects, indexed by Kind, so drawing never looks into the table.
    std::array<std::optional<Object>, 3> selected_;
    // Kept beside the copies so that remove can tell when a slot being deleted is still selected.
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
    // None of these changes the played picture: coordinates stay in the file's own units, with no
    // mapping, window or alignment applied.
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
        create(r.i16(createBrushIndirect::BrushStyle) == BsNull
                   ? Brush()
                   : Brush(r.u32(createBrushIndirect::ColorRef)));
        break;
    case CreateFontIndirect:
        // Reading from constData ends the face at its first NUL, which drops whatever fills the
        // rest of the fixed-size field.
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
    // A line starts at the current position and leaves it at its end, so MoveTo 1,2 then LineTo
    // 3,4 and LineTo 5,6 give 1,2 to 3,4 and 3,4 to 5,6.
    case LineTo:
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

// A creation record names no slot: the object takes the lowest free one, and later records refer
// to it by that index. With slots 0 to 2 filled and 1 deleted, the next object lands in 1.
void WmfPlayer::create(const Object& object) {
    const auto free = std::find(slots_.begin(), slots_.end(), std::nullopt);
    if (free == slots_.end()) {
        ADD_FAILURE() << "object table of " << slots_.size() << " slots is full";
        return;
    }
    *free = object;
    // Counted after the object is stored and never lowered by a deletion, so this is the table
    // size the file really needs.
    const auto alive = std::count_if(slots_.begin(), slots_.end(), [](auto& s) { return bool(s); });
    picture_.peakObjects = std::max(picture_.peakObjects, int(alive));
}

void WmfPlayer::select(int slot) {
    if (slot < 0 || slot >= int(slots_.size()) || !slots_[std::size_t(slot)]) {
        ADD_FAILURE() << "selects slot " << slot << ", which holds no object";
        return;
    }
    // The object's own type decides which selection it replaces; selecting a pen leaves the brush
    // and font as they were.
    const Object& object = *slots_[std::size_t(slot)];
    selected_[object.index()] = object;
    selectedSlot_[object.index()] = slot;
}

void WmfPlayer::remove(int slot) {
    if (slot < 0 || slot >= int(slots_.size()) || !slots_[std::size_t(slot)]) {
        ADD_FAILURE() << "deletes slot " << slot << ", which holds no object";
        return;
    }
    // With nothing of that kind selected the optional is empty and equals no slot, so the check
    // passes. When it fails, the slot is still freed and playing goes on.
    EXPECT_NE(selectedSlot_[slots_[std::size_t(slot)]->index()], slot)
        << "deletes a selected object";
    slots_[std::size_t(slot)].reset();
}

// A missing pen fails the test, but a default one is returned so that the remaining records are
// still played. The brush and font are handled likewise.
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
    // Either option puts the rectangle's bytes between the fixed fields and the string, so the
    // string's start depends on the flags.
    const int stringOffset =
        extTextOut::Rectangle +
        (r.i16(extTextOut::fwOpts) & EtoOpaqueOrClipped ? extTextOut::rectangleBytes : 0);
    // The string is padded to a whole word: 7 characters take 8 bytes before the advances begin,
    // and 8 characters also take 8.
    const int dxOffset = stringOffset + (length + 1) / 2 * 2;
    std::vector<int> advances;
    // Takes every word left in the record rather than one per character, so a missing or surplus
    // advance shows when the texts are compared. A record without advances gives an empty list.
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

constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
// The placeable header's words its checksum covers.
constexpr int ChecksummedWords = 10;

// Each field whose value is none of the allowed ones adds a fault that names it.
class HeaderFaults {
public:
    // A found value of 3 for mtType with 1 and 2 allowed reads "mtType is 3, not 1 or 2".
    void expect(const char* field, std::uint32_t found,
                std::initializer_list<std::uint32_t> allowed) {
        if (std::find(allowed.begin(), allowed.end(), found) != allowed.end())
            return;
        std::string fault = std::string(field) + " is " + std::to_string(found) + ", not ";
        for (const std::uint32_t* value = allowed.begin(); value != allowed.end(); ++value)
            fault += (value == allowed.begin() ? "" : " or ") + std::to_string(*value);
        faults_.push_back(fault);
    }
    void add(std::string fault) { faults_.push_back(std::move(fault)); }
    std::vector<std::string> faults() const { return faults_; }

private:
    std::vector<std::string> faults_;
};

// Exclusive-or of the header's leading 16-bit words, stopping before the checksum field itself.
// The key's two words, 0xCDD7 and 0x9AC6, give 0x5711, into which the others are folded.
std::uint16_t placeableChecksum(const QByteArray& file) {
    std::uint16_t checksum = 0;
    for (int word = 0; word < ChecksummedWords; ++word)
        checksum ^= readU16(file, 2 * word);
    return checksum;
}

void checkPlaceableHeader(const QByteArray& file, HeaderFaults& faults) {
    faults.expect("Key", readU32(file, placeable::Key), {PlaceableKey});
    faults.expect("HWmf", readU16(file, placeable::HWmf), {0});
    std::int16_t box[4];
    // The edges are signed and come as left, top, right, bottom. A box of 0,0,0,10 is a fault, as
    // it has no width.
    for (int edge = 0; edge < 4; ++edge)
        box[edge] = std::int16_t(readU16(file, placeable::BoundingBox + 2 * edge));
    if (box[2] <= box[0] || box[3] <= box[1])
        faults.add("BoundingBox is " + std::to_string(box[0]) + "," + std::to_string(box[1]) + "," +
                   std::to_string(box[2]) + "," + std::to_string(box[3]) +
                   ", which holds no picture");
    if (readU16(file, placeable::Inch) == 0)
        faults.add("Inch is 0, no resolution");
    faults.expect("Reserved", readU32(file, placeable::Reserved), {0});
    faults.expect("Checksum", readU16(file, placeable::Checksum), {placeableChecksum(file)});
}

void checkMetaHeader(const QByteArray& file, const std::vector<WmfRecord>& records,
                     const PlayedPicture& played, HeaderFaults& faults) {
    // Field offsets count from the start of the metafile header, which follows the placeable one.
    const auto u16 = [&](int field) { return readU16(file, PlaceableHeaderBytes + field); };
    const auto u32 = [&](int field) { return readU32(file, PlaceableHeaderBytes + field); };
    // In memory or on disk.
    faults.expect("mtType", u16(header::mtType), {1, 2});
    faults.expect("mtHeaderSize", u16(header::mtHeaderSize), {MetaHeaderBytes / 2});
    faults.expect("mtVersion", u16(header::mtVersion), {0x0100, 0x0300});
    // Sizes are in 16-bit words and leave out the placeable header: with its 22 bytes, a file of
    // 46 bytes must say 12.
    faults.expect("mtSize", u32(header::mtSize),
                  {std::uint32_t(file.size() - PlaceableHeaderBytes) / 2});
    // The most objects alive at once, not the number created: three pens, each deleted before the
    // next is made, need a count of 1.
    faults.expect("mtNoObjects", u16(header::mtNoObjects), {std::uint32_t(played.peakObjects)});
    std::uint32_t largest = 0;
    for (const WmfRecord& record : records)
        largest = std::max(largest, record.words());
    faults.expect("mtMaxRecord", u32(header::mtMaxRecord), {largest});
    faults.expect("mtNoParameters", u16(header::mtNoParameters), {0});
}

void checkEndOfFile(const std::vector<WmfRecord>& records, HeaderFaults& faults) {
    if (records.empty() || records.back().function != Eof)
        faults.add("Eof is not the last record");
    // Counted apart from the check above, which an earlier, second Eof would pass.
    const auto ends = std::count_if(records.begin(), records.end(),
                                    [](const WmfRecord& record) { return record.function == Eof; });
    if (ends > 1)
        faults.add("Eof comes " + std::to_string(ends) + " times");
}

} // namespace

std::vector<std::string> wmfHeaderFaults(const QByteArray& file, const PlayedPicture& played) {
    // Header fields are read at fixed offsets, so a file too short for both headers is reported
    // before any of them is touched.
    if (file.size() < PlaceableHeaderBytes + MetaHeaderBytes)
        return {"Headers missing: the file has " + std::to_string(file.size()) + " bytes"};
    HeaderFaults faults;
    checkPlaceableHeader(file, faults);
    const std::vector<WmfRecord> records = wmfRecords(file);
    checkMetaHeader(file, records, played, faults);
    checkEndOfFile(records, faults);
    return faults.faults();
}

std::vector<WmfRecord> wmfRecords(const QByteArray& file) {
    std::vector<WmfRecord> records;
    int offset = PlaceableHeaderBytes + MetaHeaderBytes;
    while (offset + record::rdParm <= file.size()) {
        const std::uint32_t words = readU32(file, offset + record::rdSize);
        // The lower bound, the size and function fields alone, keeps the loop moving: a size of 0
        // would never advance the offset. The upper one is compared in words, before anything is
        // doubled, and keeps the record inside the file. The records cut so far are still
        // returned.
        if (words < record::rdParm / 2 || words > std::uint32_t(file.size() - offset) / 2) {
            ADD_FAILURE() << "record at " << offset << " gives size " << words << " words";
            return records;
        }
        // The bytes include the record's own size and function, so the field offsets used in
        // playing count from the record's start.
        records.push_back(
            {readU16(file, offset + record::rdFunction), file.mid(offset, int(words) * 2)});
        offset += int(words) * 2;
    }
    // The loop also stops when too few bytes remain for a size and function; such a remainder
    // fails here.
    EXPECT_EQ(offset, file.size()) << "bytes after the last whole record";
    return records;
}

PlayedPicture playWmf(const QByteArray& file) {
    if (file.size() < PlaceableHeaderBytes + MetaHeaderBytes) {
        ADD_FAILURE() << "file of " << file.size() << " bytes has no headers";
        return {};
    }
    // The header's count sizes the table, so one that is too small makes create fail, while one
    // that is too large plays unnoticed and is left to wmfHeaderFaults.
    WmfPlayer player(readU16(file, PlaceableHeaderBytes + header::mtNoObjects));
    for (const WmfRecord& record : wmfRecords(file))
        player.play(record);
    return player.picture();
}
