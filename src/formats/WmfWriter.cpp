#include "formats/WmfWriter.h"

#include "platform/Errors.h"
#include "formats/GdiPlayback.h"
#include "formats/LineClip.h"
#include "formats/LittleEndianWriter.h"
#include "formats/MetafileUnits.h"
#include "formats/ObjectTable.h"

#include <algorithm>
#include <limits>
#include <optional>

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
constexpr std::uint16_t MemoryMetafile = 1;
constexpr std::uint16_t HeaderWords = 9;
constexpr std::uint16_t FormatVersion = 0x0300;
// Size and function: what every record holds before its parameters.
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
constexpr int FaceNameBytes = 32;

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
        append(MetaSetBkMode, {transparent ? Transparent : Opaque});
    }
    void setBackgroundColor(platform::TColor color) override { appendColor(MetaSetBkColor, color); }
    void setTextAlignTopLeft() override { append(MetaSetTextAlign, {TaTopLeft}); }

    void rectangle(const RectangleOp& op) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void textOut(const TextOutOp& op) override;

private:
    void setWindow();
    void append(Function function, const LittleEndianWriter& parameters);
    void append(Function function, std::initializer_list<std::uint16_t> parameters);
    void appendColor(Function function, platform::TColor color);
    void appendPoint(Function function, Point point);
    void select(std::optional<int>& selected, int slot);
    QByteArray placeableHeader() const;
    QByteArray header() const;

    const MetafileCanvas& picture_;
    LittleEndianWriter records_;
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
    setWindow();
    playBack(picture_.drawing(), *this);
    append(MetaEof, {});
    return placeableHeader() + header() + records_.data();
}

// One logical unit per unit of the picture, whatever size a reader shows it at.
void WmfWriter::setWindow() {
    append(MetaSetMapMode, {MmAnisotropic});
    append(MetaSetWindowOrg, {0, 0});
    append(MetaSetWindowExt, {std::uint16_t(checkedShort(picture_.height())),
                              std::uint16_t(checkedShort(picture_.width()))});
}

// The format has no stock objects: a clear pen is a created null pen.
void WmfWriter::selectPen(const PenState& pen) {
    const bool clear = pen.style == platform::PenStyle::Clear;
    LittleEndianWriter logPen;
    logPen.u16(clear ? PsNull : PsSolid);
    logPen.i16(checkedShort(pen.width));
    logPen.i16(0);
    logPen.u32(pen.color);
    append(MetaCreatePenIndirect, logPen);
    select(pen_, objects_.add());
}

void WmfWriter::selectBrush(const BrushState& brush) {
    LittleEndianWriter logBrush;
    logBrush.u16(brush.clear ? BsNull : BsSolid);
    logBrush.u32(brush.color);
    logBrush.u16(0);
    append(MetaCreateBrushIndirect, logBrush);
    select(brush_, objects_.add());
}

// A negative height asks for that character height rather than that cell height.
void WmfWriter::selectFont(int height) {
    LittleEndianWriter font;
    font.i16(checkedShort(-height));
    font.i16(0); // width: the typeface's own
    font.i16(0); // escapement
    font.i16(0); // orientation
    font.i16(FwNormal);
    font.u8(0); // italic
    font.u8(0); // underline
    font.u8(0); // strike-out
    font.u8(AnsiCharset);
    font.u32(0); // output and clip precision, quality, pitch and family: the defaults
    QByteArray face = picture_.fontFace().toLatin1().left(FaceNameBytes - 1);
    face.append(FaceNameBytes - face.size(), '\0');
    font.bytes(face);
    append(MetaCreateFontIndirect, font);
    select(font_, objects_.add());
}

void WmfWriter::rectangle(const RectangleOp& op) {
    append(MetaRectangle,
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
    const QByteArray bytes = op.text.toLatin1();
    LittleEndianWriter text;
    text.i16(std::int16_t(op.y));
    text.i16(std::int16_t(op.x));
    text.i16(checkedShort(int(bytes.size())));
    text.u16(0); // options: no clipping or opaquing rectangle
    text.bytes(bytes);
    text.padTo(2);
    for (const int advance : op.advances)
        text.i16(checkedShort(advance));
    append(MetaExtTextOut, text);
}

void WmfWriter::append(Function function, const LittleEndianWriter& parameters) {
    const std::uint32_t words = RecordHeadWords + std::uint32_t(parameters.size() + 1) / 2;
    records_.u32(words);
    records_.u16(function);
    records_.bytes(parameters.data());
    records_.padTo(2);
    maxRecordWords_ = std::max(maxRecordWords_, words);
}

void WmfWriter::append(Function function, std::initializer_list<std::uint16_t> parameters) {
    LittleEndianWriter words;
    for (const std::uint16_t word : parameters)
        words.u16(word);
    append(function, words);
}

void WmfWriter::appendColor(Function function, platform::TColor color) {
    LittleEndianWriter colorRef;
    colorRef.u32(color);
    append(function, colorRef);
}

void WmfWriter::appendPoint(Function function, Point point) {
    append(function, {std::uint16_t(point.y), std::uint16_t(point.x)});
}

// Selects the object just created in place of the one of its kind selected before, which
// is deleted so that its slot is free for the next object.
void WmfWriter::select(std::optional<int>& selected, int slot) {
    append(MetaSelectObject, {std::uint16_t(slot)});
    if (selected) {
        append(MetaDeleteObject, {std::uint16_t(*selected)});
        objects_.remove(*selected);
    }
    selected = slot;
}

QByteArray WmfWriter::placeableHeader() const {
    LittleEndianWriter out;
    out.u32(PlaceableKey);
    out.u16(0); // handle
    out.i16(0);
    out.i16(0);
    out.i16(checkedShort(unitsFromHundredths(hundredthsOfMillimetre(picture_.width()))));
    out.i16(checkedShort(unitsFromHundredths(hundredthsOfMillimetre(picture_.height()))));
    out.u16(UnitsPerInch);
    out.u32(0); // reserved
    std::uint16_t checksum = 0;
    for (int i = 0; i < out.size(); i += 2)
        checksum ^=
            std::uint16_t(std::uint8_t(out.data()[i]) | std::uint8_t(out.data()[i + 1]) << 8);
    out.u16(checksum);
    return out.data();
}

QByteArray WmfWriter::header() const {
    LittleEndianWriter out;
    out.u16(MemoryMetafile);
    out.u16(HeaderWords);
    out.u16(FormatVersion);
    out.u32(HeaderWords + std::uint32_t(records_.size() / 2));
    out.u16(std::uint16_t(objects_.size()));
    out.u32(maxRecordWords_);
    out.u16(0); // members: unused
    return out.data();
}

} // namespace

QByteArray placeableMetafileBytes(const MetafileCanvas& picture) {
    return WmfWriter(picture).file();
}

} // namespace formats
