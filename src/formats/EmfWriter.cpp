#include "formats/EmfWriter.h"

#include "formats/GdiPlayback.h"
#include "formats/LittleEndianWriter.h"
#include "formats/MetafileUnits.h"
#include "formats/ObjectTable.h"

#include <numeric>
#include <optional>

// Fields are named as in the format's structures: ENHMETAHEADER, EMR and the EMR_ records'
// own, LOGPEN, LOGBRUSH, LOGFONTW and EMRTEXT.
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

constexpr std::uint32_t EnhMetaSignature = 0x464D4520; // " EMF"
constexpr std::uint32_t FormatVersion = 0x10000;
// The basic header, its pixel format fields and the reference size in micrometres.
constexpr int HeaderSize = 108;
// Where the header's totals stand; they are set once the last record is written.
constexpr int HeaderNBytes = 48;
constexpr int HeaderNRecords = 52;
constexpr int HeaderNHandles = 56;
constexpr std::uint32_t EofSize = 20;
// Where EMR_EOF's palette would start if it held one: just after offPalEntries.
constexpr std::uint32_t EofOffPalEntries = 16;
// Where every record's nSize stands.
constexpr int RecordNSize = 4;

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
constexpr std::uint8_t OutDefaultPrecis = 0;
constexpr std::uint8_t ClipDefaultPrecis = 0;
constexpr std::uint8_t DefaultQuality = 0;
constexpr std::uint8_t DefaultPitchDontCare = 0;
constexpr int FaceNameChars = 32;
// The fixed part of EMR_EXTTEXTOUTW, up to where its text begins.
constexpr std::uint32_t TextOutFixedSize = 76;

// The most a line takes: its record (16 bytes) and a pen of its own, created (28),
// selected (12) and its predecessor deleted (12). With that much room for every operation
// the curves' moves leave over what a few labels need; the file grows beyond it only for a
// drawing of much text.
constexpr qsizetype ReservedBytesPerOperation = 16 + 28 + 12 + 12;

void rectl(LittleEndianWriter& out, int left, int top, int right, int bottom) {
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
    void setTextColor(platform::TColor color) override {
        append(EmrSetTextColor, color); // crColor
    }
    void setTransparentBackground(bool transparent) override {
        append(EmrSetBkMode, transparent ? Transparent : Opaque); // iMode
    }
    void setBackgroundColor(platform::TColor color) override {
        append(EmrSetBkColor, color); // crColor
    }
    void setTextAlignTopLeft() override {
        append(EmrSetTextAlign, TaTopLeft); // iMode
    }

    void rectangle(const RectangleOp& op) override;
    void moveTo(int x, int y) override { appendPoint(EmrMoveToEx, x, y); }
    void lineTo(int x, int y) override { appendPoint(EmrLineTo, x, y); }
    void textOut(const TextOutOp& op) override;

private:
    int beginRecord(RecordType type);
    void endRecord(int start);
    void append(RecordType type, std::uint32_t field);
    void appendPoint(RecordType type, int x, int y);
    std::uint32_t createHandle();
    void select(std::optional<std::uint32_t>& selected, std::uint32_t object);
    void writeHeader();
    void writeEof();
    void setHeaderTotals();

    const MetafileCanvas& picture_;
    LittleEndianWriter out_;
    std::uint32_t recordCount_ = 0;
    ObjectTable handles_;
    std::optional<std::uint32_t> pen_;
    std::optional<std::uint32_t> brush_;
    std::optional<std::uint32_t> font_;
};

QByteArray EmfWriter::file() {
    out_.reserve(HeaderSize + qsizetype(picture_.drawing().size()) * ReservedBytesPerOperation +
                 EofSize);
    writeHeader();
    playBack(picture_.drawing(), *this);
    writeEof();
    setHeaderTotals();
    return out_.take();
}

void EmfWriter::selectPen(const PenState& pen) {
    if (pen.style == platform::PenStyle::Clear) {
        select(pen_, NullPen);
        return;
    }
    const std::uint32_t handle = createHandle();
    const int record = beginRecord(EmrCreatePen);
    out_.u32(handle);    // ihPen
    out_.u32(PsSolid);   // lopn.lopnStyle
    out_.i32(pen.width); // lopn.lopnWidth.x
    out_.i32(0);         // lopn.lopnWidth.y: unused
    out_.u32(pen.color); // lopn.lopnColor
    endRecord(record);
    select(pen_, handle);
}

void EmfWriter::selectBrush(const BrushState& brush) {
    if (brush.clear) {
        select(brush_, NullBrush);
        return;
    }
    const std::uint32_t handle = createHandle();
    const int record = beginRecord(EmrCreateBrushIndirect);
    out_.u32(handle);      // ihBrush
    out_.u32(BsSolid);     // lb.lbStyle
    out_.u32(brush.color); // lb.lbColor
    out_.u32(0);           // lb.lbHatch: unused by a solid brush
    endRecord(record);
    select(brush_, handle);
}

// A negative height asks for that character height rather than that cell height. The font
// is a plain LOGFONTW, which readers take in place of the extended one.
void EmfWriter::selectFont(int height) {
    const std::uint32_t handle = createHandle();
    const int record = beginRecord(EmrExtCreateFontIndirectW);
    out_.u32(handle);              // ihFont
    out_.i32(-height);             // elfw.lfHeight
    out_.i32(0);                   // elfw.lfWidth: the typeface's own
    out_.i32(0);                   // elfw.lfEscapement
    out_.i32(0);                   // elfw.lfOrientation
    out_.i32(FwNormal);            // elfw.lfWeight
    out_.u8(0);                    // elfw.lfItalic
    out_.u8(0);                    // elfw.lfUnderline
    out_.u8(0);                    // elfw.lfStrikeOut
    out_.u8(AnsiCharset);          // elfw.lfCharSet
    out_.u8(OutDefaultPrecis);     // elfw.lfOutPrecision
    out_.u8(ClipDefaultPrecis);    // elfw.lfClipPrecision
    out_.u8(DefaultQuality);       // elfw.lfQuality
    out_.u8(DefaultPitchDontCare); // elfw.lfPitchAndFamily
    // elfw.lfFaceName, padded with zeros
    const QString face = picture_.fontFace().left(FaceNameChars - 1);
    for (const QChar c : face)
        out_.u16(c.unicode());
    for (qsizetype i = face.size(); i < FaceNameChars; ++i)
        out_.u16(0);
    endRecord(record);
    select(font_, handle);
}

void EmfWriter::rectangle(const RectangleOp& op) {
    const int record = beginRecord(EmrRectangle);
    rectl(out_, op.left, op.top, op.right, op.bottom); // rclBox
    endRecord(record);
}

void EmfWriter::textOut(const TextOutOp& op) {
    const MeasuredText& measured = *op.measured;
    const auto chars = std::uint32_t(measured.text.size());
    const int width = std::accumulate(measured.advances.begin(), measured.advances.end(), 0);
    const std::uint32_t stringBytes = (2 * chars + 3) / 4 * 4;
    const int record = beginRecord(EmrExtTextOutW);
    rectl(out_, op.x, op.y, op.x + width - 1, op.y + op.fontHeight - 1); // rclBounds
    out_.u32(GmCompatible);                                              // iGraphicsMode
    out_.f32(TextScale);                                                 // exScale
    out_.f32(TextScale);                                                 // eyScale
    out_.i32(op.x);                                                      // emrtext.ptlReference.x
    out_.i32(op.y);                                                      // emrtext.ptlReference.y
    out_.u32(chars);                                                     // emrtext.nChars
    out_.u32(TextOutFixedSize);                                          // emrtext.offString
    out_.u32(0);                              // emrtext.fOptions: no clipping or opaquing
    rectl(out_, 0, 0, -1, -1);                // emrtext.rcl: none
    out_.u32(TextOutFixedSize + stringBytes); // emrtext.offDx
    for (const QChar c : measured.text)
        out_.u16(c.unicode());
    out_.padTo(4);
    for (const int advance : measured.advances)
        out_.i32(advance);
    endRecord(record);
}

// Every record starts with its type and its size in bytes (EMR's iType and nSize); the size
// is set when the record ends.
int EmfWriter::beginRecord(RecordType type) {
    const int start = out_.size();
    out_.u32(type); // iType
    out_.u32(0);    // nSize
    return start;
}

// Records start at multiples of 4 from the start of the file, so padding the file pads the
// record.
void EmfWriter::endRecord(int start) {
    out_.padTo(4);
    out_.setU32At(start + RecordNSize, std::uint32_t(out_.size() - start));
    ++recordCount_;
}

// A record of one 32-bit field after its type and size: a colour, a mode or a handle.
void EmfWriter::append(RecordType type, std::uint32_t field) {
    const int record = beginRecord(type);
    out_.u32(field);
    endRecord(record);
}

void EmfWriter::appendPoint(RecordType type, int x, int y) {
    const int record = beginRecord(type);
    out_.i32(x); // ptl.x
    out_.i32(y); // ptl.y
    endRecord(record);
}

// Handle 0 stands for the metafile itself, so object handles start at 1.
std::uint32_t EmfWriter::createHandle() {
    return std::uint32_t(handles_.add() + 1);
}

// Selects an object in place of the one of its kind selected before, which is deleted
// when the metafile created it.
void EmfWriter::select(std::optional<std::uint32_t>& selected, std::uint32_t object) {
    append(EmrSelectObject, object); // ihObject
    if (selected) {
        append(EmrDeleteObject, *selected); // ihObject
        handles_.remove(int(*selected) - 1);
    }
    selected = object & StockObjectFlag ? std::nullopt : std::optional(object);
}

// The header, with its totals left for setHeaderTotals.
void EmfWriter::writeHeader() {
    const int record = beginRecord(EmrHeader);
    // rclBounds, in reference pixels, edges included: the whole picture.
    rectl(out_, 0, 0, picture_.width() - 1, picture_.height() - 1);
    // rclFrame, in hundredths of a millimetre.
    rectl(out_, 0, 0, hundredthsOfMillimetre(picture_.width()),
          hundredthsOfMillimetre(picture_.height()));
    out_.u32(EnhMetaSignature);          // dSignature
    out_.u32(FormatVersion);             // nVersion
    out_.u32(0);                         // nBytes
    out_.u32(0);                         // nRecords
    out_.u16(0);                         // nHandles
    out_.u16(0);                         // sReserved
    out_.u32(0);                         // nDescription: no description
    out_.u32(0);                         // offDescription
    out_.u32(0);                         // nPalEntries
    out_.i32(DevicePixelsX);             // szlDevice.cx
    out_.i32(DevicePixelsY);             // szlDevice.cy
    out_.i32(DeviceMillimetresX);        // szlMillimeters.cx
    out_.i32(DeviceMillimetresY);        // szlMillimeters.cy
    out_.u32(0);                         // cbPixelFormat: no pixel format
    out_.u32(0);                         // offPixelFormat
    out_.u32(0);                         // bOpenGL: no OpenGL records
    out_.i32(DeviceMillimetresX * 1000); // szlMicrometers.cx
    out_.i32(DeviceMillimetresY * 1000); // szlMicrometers.cy
    endRecord(record);
}

void EmfWriter::writeEof() {
    const int record = beginRecord(EmrEof);
    out_.u32(0);                // nPalEntries
    out_.u32(EofOffPalEntries); // offPalEntries
    out_.u32(EofSize);          // nSizeLast: the record's nSize once more
    endRecord(record);
}

// Handle 0 stands for the metafile itself, so the table holds one more than its objects.
void EmfWriter::setHeaderTotals() {
    out_.setU32At(HeaderNBytes, std::uint32_t(out_.size()));
    out_.setU32At(HeaderNRecords, recordCount_);
    out_.setU16At(HeaderNHandles, std::uint16_t(handles_.size() + 1));
}

} // namespace

QByteArray enhancedMetafileBytes(const MetafileCanvas& picture) {
    return EmfWriter(picture).file();
}

} // namespace formats
