#include "formats/WmfWriter.h"

#include "formats/GdiPlayback.h"
#include "formats/LineClip.h"
#include "formats/LittleEndianWriter.h"
#include "formats/MetafileUnits.h"
#include "formats/ObjectTable.h"
#include "platform/Errors.h"

#include <algorithm>
#include <limits>
#include <optional>

// Fields are named as in the format: the placeable header's, METAHEADER's, METARECORD's and
// each META_ record's own, with those of the pen, brush and font objects it creates.
namespace formats {

namespace {

enum Function : std::uint16_t {
    MetaEof = 0x0000,
    MetaSetBkMode = 0x0102,
    MetaSetMapMode = 0x0103,
    MetaSelectObject = 0x012D,
    MetaSetTextAlign = 0x012E,
    MetaDeleteObject = 0x01F0,
    MetaSetBkColor = 0x0201,
    MetaSetTextColor = 0x0209,
    MetaSetWindowOrg = 0x020B,
    MetaSetWindowExt = 0x020C,
    MetaLineTo = 0x0213,
    MetaMoveTo = 0x0214,
    MetaCreatePenIndirect = 0x02FA,
    MetaCreateFontIndirect = 0x02FB,
    MetaCreateBrushIndirect = 0x02FC,
    MetaRectangle = 0x041B,
    MetaExtTextOut = 0x0A32,
};

constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr std::uint16_t UnitsPerInch = 96;
// The placeable header's fields before its checksum: ten 16-bit words.
constexpr int PlaceableChecksummedBytes = 20;
constexpr int PlaceableHeaderSize = 22;
constexpr std::uint16_t MemoryMetafile = 1;
constexpr std::uint16_t HeaderWords = 9;
constexpr std::uint16_t FormatVersion = 0x0300;
// Where META_HEADER's totals stand in the file; they are set once the last record is
// written.
constexpr int HeaderMtSize = PlaceableHeaderSize + 6;
constexpr int HeaderMtNoObjects = PlaceableHeaderSize + 10;
constexpr int HeaderMtMaxRecord = PlaceableHeaderSize + 12;
// rdSize and rdFunction: what every record holds before its parameters.
constexpr std::uint32_t RecordHeadWords = 3;

constexpr std::uint16_t MmAnisotropic = 8;
constexpr std::uint16_t PsSolid = 0;
constexpr std::uint16_t PsNull = 5;
constexpr std::uint16_t BsSolid = 0;
constexpr std::uint16_t BsNull = 1;
constexpr std::uint16_t Transparent = 1;
constexpr std::uint16_t Opaque = 2;
constexpr std::uint16_t TaTopLeft = 0;
constexpr std::int16_t FwNormal = 400;
constexpr std::uint8_t AnsiCharset = 0;
constexpr std::uint8_t OutDefaultPrecis = 0;
constexpr std::uint8_t ClipDefaultPrecis = 0;
constexpr std::uint8_t DefaultQuality = 0;
constexpr std::uint8_t DefaultPitchDontCare = 0;
constexpr int FaceNameBytes = 32;

// The most a line takes: its record (10 bytes) and a pen of its own, created (16),
// selected (8) and its predecessor deleted (8). With that much room for every operation
// the curves' moves leave over what a few labels need; the file grows beyond it only for a
// drawing of much text.
constexpr qsizetype ReservedBytesPerOperation = 10 + 16 + 8 + 8;
// The records that set the window up, and the end record.
constexpr qsizetype FixedRecordsSize = 8 + 10 + 10 + 6;

constexpr int ShortMin = std::numeric_limits<std::int16_t>::min();
constexpr int ShortMax = std::numeric_limits<std::int16_t>::max();
constexpr ClipBox ShortRange{ShortMin, ShortMin, ShortMax, ShortMax};

bool fitsShort(int value) {
    return value >= ShortMin && value <= ShortMax;
}

// A figure the picture cannot do without, such as its size.
std::int16_t checkedShort(int value) {
    if (!fitsShort(value))
        throw platform::ERangeError();
    return std::int16_t(value);
}

std::int16_t clampedShort(int value) {
    return std::int16_t(std::clamp(value, ShortMin, ShortMax));
}

struct Point {
    int x;
    int y;
    bool operator==(const Point&) const = default;
};

class WmfWriter final : public GdiTarget {
public:
    explicit WmfWriter(const MetafileCanvas& picture) : picture_(picture) {}

    QByteArray file();

    void selectPen(const PenState& pen) override;
    void selectBrush(const BrushState& brush) override;
    void selectFont(int height) override;
    void setTextColor(platform::TColor color) override { appendColor(MetaSetTextColor, color); }
    void setTransparentBackground(bool transparent) override {
        append(MetaSetBkMode, {transparent ? Transparent : Opaque}); // BkMode
    }
    void setBackgroundColor(platform::TColor color) override { appendColor(MetaSetBkColor, color); }
    void setTextAlignTopLeft() override {
        append(MetaSetTextAlign, {TaTopLeft}); // TextAlignmentMode
    }

    void rectangle(const RectangleOp& op) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void textOut(const TextOutOp& op) override;

private:
    void writePlaceableHeader();
    void writeHeader();
    void setWindow();
    int beginRecord(Function function);
    void endRecord(int start);
    void append(Function function, std::initializer_list<std::uint16_t> parameters);
    void appendColor(Function function, platform::TColor color);
    void appendPoint(Function function, Point point);
    void select(std::optional<int>& selected, int slot);
    void setHeaderTotals();

    const MetafileCanvas& picture_;
    LittleEndianWriter out_;
    std::uint32_t maxRecordWords_ = RecordHeadWords;
    ObjectTable objects_;
    std::optional<int> pen_;
    std::optional<int> brush_;
    std::optional<int> font_;
    // Where the drawing's pen stands, and where the reader's pen stands once known; they
    // differ after a line was cut short or a move went out of range.
    Point position_{0, 0};
    std::optional<Point> readerPosition_;
};

QByteArray WmfWriter::file() {
    out_.reserve(PlaceableHeaderSize + 2 * HeaderWords + FixedRecordsSize +
                 qsizetype(picture_.drawing().size()) * ReservedBytesPerOperation);
    writePlaceableHeader();
    writeHeader();
    setWindow();
    playBack(picture_.drawing(), *this);
    append(MetaEof, {});
    setHeaderTotals();
    return out_.take();
}

// The picture's size at 96 units per inch, as its frame in hundredths of a millimetre gives it.
void WmfWriter::writePlaceableHeader() {
    out_.u32(PlaceableKey); // Key
    out_.u16(0);            // HWmf: none on disk
    // BoundingBox: Left, Top, Right, Bottom
    out_.i16(0);
    out_.i16(0);
    out_.i16(checkedShort(unitsFromHundredths(hundredthsOfMillimetre(picture_.width()))));
    out_.i16(checkedShort(unitsFromHundredths(hundredthsOfMillimetre(picture_.height()))));
    out_.u16(UnitsPerInch); // Inch
    out_.u32(0);            // Reserved
    std::uint16_t checksum = 0;
    for (int i = 0; i < PlaceableChecksummedBytes; i += 2)
        checksum ^= out_.u16At(i);
    out_.u16(checksum); // Checksum
}

// META_HEADER, with its totals left for setHeaderTotals.
void WmfWriter::writeHeader() {
    out_.u16(MemoryMetafile); // mtType
    out_.u16(HeaderWords);    // mtHeaderSize
    out_.u16(FormatVersion);  // mtVersion
    out_.u32(0);              // mtSize
    out_.u16(0);              // mtNoObjects
    out_.u32(0);              // mtMaxRecord
    out_.u16(0);              // mtNoParameters: unused
}

// One logical unit per unit of the picture, whatever size a reader shows it at.
void WmfWriter::setWindow() {
    append(MetaSetMapMode, {MmAnisotropic}); // MapMode
    append(MetaSetWindowOrg, {0, 0});        // Y, X
    append(MetaSetWindowExt,                 // Y, X
           {std::uint16_t(checkedShort(picture_.height())),
            std::uint16_t(checkedShort(picture_.width()))});
}

// The format has no stock objects: a clear pen is a created null pen.
void WmfWriter::selectPen(const PenState& pen) {
    const bool clear = pen.style == platform::PenStyle::Clear;
    const int record = beginRecord(MetaCreatePenIndirect);
    out_.u16(clear ? PsNull : PsSolid); // Pen.PenStyle
    out_.i16(checkedShort(pen.width));  // Pen.Width.x
    out_.i16(0);                        // Pen.Width.y: unused
    out_.u32(pen.color);                // Pen.ColorRef
    endRecord(record);
    select(pen_, objects_.add());
}

void WmfWriter::selectBrush(const BrushState& brush) {
    const int record = beginRecord(MetaCreateBrushIndirect);
    out_.u16(brush.clear ? BsNull : BsSolid); // LogBrush.BrushStyle
    out_.u32(brush.color);                    // LogBrush.ColorRef
    out_.u16(0);                              // LogBrush.BrushHatch: unused
    endRecord(record);
    select(brush_, objects_.add());
}

// A negative height asks for that character height rather than that cell height.
void WmfWriter::selectFont(int height) {
    const int record = beginRecord(MetaCreateFontIndirect);
    out_.i16(checkedShort(-height)); // Font.Height
    out_.i16(0);                     // Font.Width: the typeface's own
    out_.i16(0);                     // Font.Escapement
    out_.i16(0);                     // Font.Orientation
    out_.i16(FwNormal);              // Font.Weight
    out_.u8(0);                      // Font.Italic
    out_.u8(0);                      // Font.Underline
    out_.u8(0);                      // Font.StrikeOut
    out_.u8(AnsiCharset);            // Font.CharSet
    out_.u8(OutDefaultPrecis);       // Font.OutPrecision
    out_.u8(ClipDefaultPrecis);      // Font.ClipPrecision
    out_.u8(DefaultQuality);         // Font.Quality
    out_.u8(DefaultPitchDontCare);   // Font.PitchAndFamily
    // Font.Facename, padded with zeros
    QByteArray face = picture_.fontFace().toLatin1().left(FaceNameBytes - 1);
    face.append(FaceNameBytes - face.size(), '\0');
    out_.bytes(face);
    endRecord(record);
    select(font_, objects_.add());
}

void WmfWriter::rectangle(const RectangleOp& op) {
    append(MetaRectangle, // BottomRect, RightRect, TopRect, LeftRect
           {std::uint16_t(clampedShort(op.bottom)), std::uint16_t(clampedShort(op.right)),
            std::uint16_t(clampedShort(op.top)), std::uint16_t(clampedShort(op.left))});
}

void WmfWriter::moveTo(int x, int y) {
    position_ = {x, y};
    if (!fitsShort(x) || !fitsShort(y))
        return;
    appendPoint(MetaMoveTo, position_);
    readerPosition_ = position_;
}

// Only the part of the line inside the 16-bit range is written; the reader's pen is first
// moved to where that part starts if it does not stand there already.
void WmfWriter::lineTo(int x, int y) {
    const Segment line{position_.x, position_.y, x, y};
    position_ = {x, y};
    const std::optional<Segment> visible = clipSegment(line, ShortRange);
    if (!visible)
        return;
    const Point from{visible->x1, visible->y1};
    const Point to{visible->x2, visible->y2};
    if (readerPosition_ != from)
        appendPoint(MetaMoveTo, from);
    appendPoint(MetaLineTo, to);
    readerPosition_ = to;
}

// Text whose corner lies outside the 16-bit range would lie far outside the picture.
void WmfWriter::textOut(const TextOutOp& op) {
    if (!fitsShort(op.x) || !fitsShort(op.y))
        return;
    const QByteArray bytes = op.measured->text.toLatin1();
    const int record = beginRecord(MetaExtTextOut);
    out_.i16(std::int16_t(op.y));              // Y
    out_.i16(std::int16_t(op.x));              // X
    out_.i16(checkedShort(int(bytes.size()))); // StringLength
    out_.u16(0);                               // fwOpts: no clipping or opaquing rectangle
    out_.bytes(bytes);                         // String, padded to a whole word
    out_.padTo(2);
    for (const int advance : op.measured->advances)
        out_.i16(checkedShort(advance)); // Dx
    endRecord(record);
}

// Every record starts with its size in 16-bit words and its function (METARECORD's rdSize
// and rdFunction); the size is set when the record ends.
int WmfWriter::beginRecord(Function function) {
    const int start = out_.size();
    out_.u32(0);        // rdSize
    out_.u16(function); // rdFunction
    return start;
}

// Records start at whole words from the start of the file, so padding the file pads the
// record.
void WmfWriter::endRecord(int start) {
    out_.padTo(2);
    const auto words = std::uint32_t(out_.size() - start) / 2;
    out_.setU32At(start, words);
    maxRecordWords_ = std::max(maxRecordWords_, words);
}

// A record of 16-bit parameters only: its size is known before it is written.
void WmfWriter::append(Function function, std::initializer_list<std::uint16_t> parameters) {
    const auto words = RecordHeadWords + std::uint32_t(parameters.size());
    out_.u32(words);    // rdSize
    out_.u16(function); // rdFunction
    for (const std::uint16_t word : parameters)
        out_.u16(word);
    maxRecordWords_ = std::max(maxRecordWords_, words);
}

void WmfWriter::appendColor(Function function, platform::TColor color) {
    const int record = beginRecord(function);
    out_.u32(color); // ColorRef
    endRecord(record);
}

void WmfWriter::appendPoint(Function function, Point point) {
    append(function, {std::uint16_t(point.y), std::uint16_t(point.x)}); // Y, X
}

// Selects the object just created in place of the one of its kind selected before, which
// is deleted so that its slot is free for the next object.
void WmfWriter::select(std::optional<int>& selected, int slot) {
    append(MetaSelectObject, {std::uint16_t(slot)}); // ObjectIndex
    if (selected) {
        append(MetaDeleteObject, {std::uint16_t(*selected)}); // ObjectIndex
        objects_.remove(*selected);
    }
    selected = slot;
}

void WmfWriter::setHeaderTotals() {
    out_.setU32At(HeaderMtSize, std::uint32_t(out_.size() - PlaceableHeaderSize) / 2);
    out_.setU16At(HeaderMtNoObjects, std::uint16_t(objects_.size()));
    out_.setU32At(HeaderMtMaxRecord, maxRecordWords_);
}

} // namespace

QByteArray placeableMetafileBytes(const MetafileCanvas& picture) {
    return WmfWriter(picture).file();
}

} // namespace formats
