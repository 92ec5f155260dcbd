#include "formats/EmfWriter.h"

#include "formats/GdiPlayback.h"
#include "formats/LittleEndianWriter.h"
#include "formats/MetafileUnits.h"
#include "formats/ObjectTable.h"

#include <numeric>
#include <optional>

namespace formats {

namespace {

enum RecordType : std::uint32_t {
    EmrHeader = 1,
    EmrEof = 14,
    EmrSetBkMode = 18,
    EmrSetTextAlign = 22,
    EmrSetTextColor = 24,
    EmrSetBkColor = 25,
    EmrMoveToEx = 27,
    EmrSelectObject = 37,
    EmrCreatePen = 38,
    EmrCreateBrushIndirect = 39,
    EmrDeleteObject = 40,
    EmrRectangle = 43,
    EmrLineTo = 54,
    EmrExtCreateFontIndirectW = 82,
    EmrExtTextOutW = 84,
};

constexpr std::uint32_t StockObjectFlag = 0x80000000;
constexpr std::uint32_t NullBrush = StockObjectFlag | 5;
constexpr std::uint32_t NullPen = StockObjectFlag | 8;

constexpr std::uint32_t Signature = 0x464D4520; // " EMF"
constexpr std::uint32_t FormatVersion = 0x10000;
// The basic header, its pixel format fields and the reference size in micrometres.
constexpr std::uint32_t HeaderSize = 108;
constexpr std::uint32_t EofSize = 20;

// The reference device: a 96 dpi screen whose size in millimetres is exact.
constexpr int DevicePixelsX = 1920;
constexpr int DevicePixelsY = 1440;
constexpr int DeviceMillimetresX = DevicePixelsX * 254 / 960;
constexpr int DeviceMillimetresY = DevicePixelsY * 254 / 960;
static_assert(DevicePixelsX * 254 % 960 == 0 && DevicePixelsY * 254 % 960 == 0);
// Hundredths of a millimetre per reference pixel, for text in the compatible graphics mode.
constexpr float TextScale = 100.0f * DeviceMillimetresX / DevicePixelsX;

constexpr std::uint32_t PsSolid = 0;
constexpr std::uint32_t BsSolid = 0;
constexpr std::uint32_t Transparent = 1;
constexpr std::uint32_t Opaque = 2;
constexpr std::uint32_t TaTopLeft = 0;
constexpr std::uint32_t GmCompatible = 1;
constexpr std::int32_t FwNormal = 400;
constexpr std::uint8_t AnsiCharset = 0;
constexpr int FaceNameChars = 32;
// The fixed part of EMR_EXTTEXTOUTW, up to where its text begins.
constexpr std::uint32_t TextOutFixedSize = 76;

void rect(LittleEndianWriter& out, int left, int top, int right, int bottom) {
    out.i32(left);
    out.i32(top);
    out.i32(right);
    out.i32(bottom);
}

class EmfWriter final : public GdiTarget {
public:
    explicit EmfWriter(const MetafileCanvas& picture) : picture_(picture) {}

    QByteArray file();

    void selectPen(const PenState& pen) override;
    void selectBrush(const BrushState& brush) override;
    void selectFont(int height) override;
    void setTextColor(platform::TColor color) override { append(EmrSetTextColor, color); }
    void setTransparentBackground(bool transparent) override {
        append(EmrSetBkMode, transparent ? Transparent : Opaque);
    }
    void setBackgroundColor(platform::TColor color) override { append(EmrSetBkColor, color); }
    void setTextAlignTopLeft() override { append(EmrSetTextAlign, TaTopLeft); }

    void rectangle(const RectangleOp& op) override;
    void moveTo(int x, int y) override { appendPoint(EmrMoveToEx, x, y); }
    void lineTo(int x, int y) override { appendPoint(EmrLineTo, x, y); }
    void textOut(const TextOutOp& op) override;

private:
    void append(RecordType type, const LittleEndianWriter& parameters);
    void append(RecordType type, std::uint32_t parameter);
    void appendPoint(RecordType type, int x, int y);
    std::uint32_t createHandle();
    void select(std::optional<std::uint32_t>& selected, std::uint32_t object);
    QByteArray header() const;
    static QByteArray eof();

    const MetafileCanvas& picture_;
    LittleEndianWriter records_;
    std::uint32_t recordCount_ = 0;
    ObjectTable handles_;
    std::optional<std::uint32_t> pen_;
    std::optional<std::uint32_t> brush_;
    std::optional<std::uint32_t> font_;
};

QByteArray EmfWriter::file() {
    playBack(picture_.drawing(), *this);
    return header() + records_.data() + eof();
}

void EmfWriter::selectPen(const PenState& pen) {
    if (pen.style == platform::PenStyle::Clear) {
        select(pen_, NullPen);
        return;
    }
    const std::uint32_t handle = createHandle();
    LittleEndianWriter logPen;
    logPen.u32(handle);
    logPen.u32(PsSolid);
    logPen.i32(pen.width);
    logPen.i32(0);
    logPen.u32(pen.color);
    append(EmrCreatePen, logPen);
    select(pen_, handle);
}

void EmfWriter::selectBrush(const BrushState& brush) {
    if (brush.clear) {
        select(brush_, NullBrush);
        return;
    }
    const std::uint32_t handle = createHandle();
    LittleEndianWriter logBrush;
    logBrush.u32(handle);
    logBrush.u32(BsSolid);
    logBrush.u32(brush.color);
    logBrush.u32(0);
    append(EmrCreateBrushIndirect, logBrush);
    select(brush_, handle);
}

// A negative height asks for that character height rather than that cell height.
void EmfWriter::selectFont(int height) {
    const std::uint32_t handle = createHandle();
    LittleEndianWriter logFont;
    logFont.u32(handle);
    logFont.i32(-height);
    logFont.i32(0); // width: the typeface's own
    logFont.i32(0); // escapement
    logFont.i32(0); // orientation
    logFont.i32(FwNormal);
    logFont.u8(0); // italic
    logFont.u8(0); // underline
    logFont.u8(0); // strike-out
    logFont.u8(AnsiCharset);
    logFont.u32(0); // output and clip precision, quality, pitch and family: the defaults
    const QString face = picture_.fontFace().left(FaceNameChars - 1);
    for (const QChar c : face)
        logFont.u16(c.unicode());
    for (qsizetype i = face.size(); i < FaceNameChars; ++i)
        logFont.u16(0);
    append(EmrExtCreateFontIndirectW, logFont);
    select(font_, handle);
}

void EmfWriter::rectangle(const RectangleOp& op) {
    LittleEndianWriter box;
    rect(box, op.left, op.top, op.right, op.bottom);
    append(EmrRectangle, box);
}

void EmfWriter::textOut(const TextOutOp& op) {
    const auto chars = std::uint32_t(op.text.size());
    const int width = std::accumulate(op.advances.begin(), op.advances.end(), 0);
    const std::uint32_t stringBytes = (2 * chars + 3) / 4 * 4;
    LittleEndianWriter text;
    rect(text, op.x, op.y, op.x + width - 1, op.y + op.fontHeight - 1);
    text.u32(GmCompatible);
    text.f32(TextScale);
    text.f32(TextScale);
    text.i32(op.x);
    text.i32(op.y);
    text.u32(chars);
    text.u32(TextOutFixedSize);
    text.u32(0); // options: no clipping or opaquing rectangle
    rect(text, 0, 0, -1, -1);
    text.u32(TextOutFixedSize + stringBytes);
    for (const QChar c : op.text)
        text.u16(c.unicode());
    text.padTo(4);
    for (const int advance : op.advances)
        text.i32(advance);
    append(EmrExtTextOutW, text);
}

void EmfWriter::append(RecordType type, const LittleEndianWriter& parameters) {
    records_.u32(type);
    records_.u32(std::uint32_t(8 + (parameters.size() + 3) / 4 * 4));
    records_.bytes(parameters.data());
    records_.padTo(4);
    ++recordCount_;
}

void EmfWriter::append(RecordType type, std::uint32_t parameter) {
    LittleEndianWriter value;
    value.u32(parameter);
    append(type, value);
}

void EmfWriter::appendPoint(RecordType type, int x, int y) {
    LittleEndianWriter point;
    point.i32(x);
    point.i32(y);
    append(type, point);
}

// Handle 0 stands for the metafile itself, so object handles start at 1.
std::uint32_t EmfWriter::createHandle() {
    return std::uint32_t(handles_.add() + 1);
}

// Selects an object in place of the one of its kind selected before, which is deleted
// when the metafile created it.
void EmfWriter::select(std::optional<std::uint32_t>& selected, std::uint32_t object) {
    append(EmrSelectObject, object);
    if (selected) {
        append(EmrDeleteObject, *selected);
        handles_.remove(int(*selected) - 1);
    }
    selected = object & StockObjectFlag ? std::nullopt : std::optional(object);
}

QByteArray EmfWriter::header() const {
    LittleEndianWriter out;
    out.u32(EmrHeader);
    out.u32(HeaderSize);
    // Bounds, in reference pixels, edges included: the whole picture.
    rect(out, 0, 0, picture_.width() - 1, picture_.height() - 1);
    rect(out, 0, 0, hundredthsOfMillimetre(picture_.width()),
         hundredthsOfMillimetre(picture_.height()));
    out.u32(Signature);
    out.u32(FormatVersion);
    out.u32(std::uint32_t(HeaderSize + records_.size() + EofSize));
    out.u32(recordCount_ + 2);
    out.u16(std::uint16_t(handles_.size() + 1));
    out.u16(0); // reserved
    out.u32(0); // description length
    out.u32(0); // description offset
    out.u32(0); // palette entries
    out.i32(DevicePixelsX);
    out.i32(DevicePixelsY);
    out.i32(DeviceMillimetresX);
    out.i32(DeviceMillimetresY);
    out.u32(0); // pixel format size
    out.u32(0); // pixel format offset
    out.u32(0); // no OpenGL records
    out.i32(DeviceMillimetresX * 1000);
    out.i32(DeviceMillimetresY * 1000);
    return out.data();
}

QByteArray EmfWriter::eof() {
    LittleEndianWriter out;
    out.u32(EmrEof);
    out.u32(EofSize);
    out.u32(0);  // palette entries
    out.u32(16); // where a palette would start
    out.u32(EofSize);
    return out.data();
}

} // namespace

QByteArray enhancedMetafileBytes(const MetafileCanvas& picture) {
    return EmfWriter(picture).file();
}

} // namespace formats
