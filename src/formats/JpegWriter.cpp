#include "formats/JpegWriter.h"

#include <csetjmp>
#include <new>
#include <stdexcept>

// jpeglib.h needs FILE and size_t declared before it.
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

namespace formats {

namespace {

constexpr int Quality = 100;
constexpr std::size_t ChunkSize = 16384;

// One compression into a QByteArray. libjpeg reports an error by calling error_exit, which
// must not return: it jumps back into compress(). No exception may cross the C library, so
// the callbacks catch their own, and nothing that needs destroying lives between the jump's
// two ends; the library's memory is released by the destructor on every path.
class JpegCompression {
public:
    explicit JpegCompression(QByteArray& bytes);
    ~JpegCompression() { jpeg_destroy_compress(&cinfo_); }
    JpegCompression(const JpegCompression&) = delete;
    JpegCompression& operator=(const JpegCompression&) = delete;

    // Compresses a picture in Format_RGB888.
    void run(const QImage& rgb);

private:
    bool compress(const QImage& rgb);

    static JpegCompression& of(j_common_ptr cinfo);
    static JpegCompression& of(j_compress_ptr cinfo);
    [[noreturn]] static void jumpBack(j_common_ptr cinfo);
    static void startChunk(j_compress_ptr cinfo);
    static boolean flushChunk(j_compress_ptr cinfo);
    static void flushRest(j_compress_ptr cinfo);
    bool append(std::size_t size) noexcept;

    QByteArray& bytes_;
    jpeg_compress_struct cinfo_{};
    jpeg_error_mgr errors_{};
    jpeg_destination_mgr destination_{};
    std::jmp_buf jump_{};
    char message_[JMSG_LENGTH_MAX] = {};
    JOCTET chunk_[ChunkSize] = {};
};

JpegCompression::JpegCompression(QByteArray& bytes) : bytes_(bytes) {
    cinfo_.err = jpeg_std_error(&errors_);
    errors_.error_exit = jumpBack;
    cinfo_.client_data = this;
    destination_.init_destination = startChunk;
    destination_.empty_output_buffer = flushChunk;
    destination_.term_destination = flushRest;
}

void JpegCompression::run(const QImage& rgb) {
    if (!compress(rgb))
        throw std::runtime_error(message_);
}

bool JpegCompression::compress(const QImage& rgb) {
    if (setjmp(jump_))
        return false;
    jpeg_create_compress(&cinfo_);
    cinfo_.dest = &destination_;
    cinfo_.image_width = JDIMENSION(rgb.width());
    cinfo_.image_height = JDIMENSION(rgb.height());
    cinfo_.input_components = 3;
    cinfo_.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo_);
    jpeg_set_quality(&cinfo_, Quality, TRUE);
    jpeg_start_compress(&cinfo_, TRUE);
    while (cinfo_.next_scanline < cinfo_.image_height) {
        JSAMPROW row = const_cast<JSAMPLE*>(rgb.constScanLine(int(cinfo_.next_scanline)));
        jpeg_write_scanlines(&cinfo_, &row, 1);
    }
    jpeg_finish_compress(&cinfo_);
    return true;
}

JpegCompression& JpegCompression::of(j_common_ptr cinfo) {
    return *static_cast<JpegCompression*>(cinfo->client_data);
}

JpegCompression& JpegCompression::of(j_compress_ptr cinfo) {
    return *static_cast<JpegCompression*>(cinfo->client_data);
}

void JpegCompression::jumpBack(j_common_ptr cinfo) {
    JpegCompression& self = of(cinfo);
    self.errors_.format_message(cinfo, self.message_);
    std::longjmp(self.jump_, 1);
}

void JpegCompression::startChunk(j_compress_ptr cinfo) {
    JpegCompression& self = of(cinfo);
    self.destination_.next_output_byte = self.chunk_;
    self.destination_.free_in_buffer = ChunkSize;
}

boolean JpegCompression::flushChunk(j_compress_ptr cinfo) {
    // libjpeg ignores free_in_buffer here: the whole chunk is full.
    if (!of(cinfo).append(ChunkSize))
        ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
    startChunk(cinfo);
    return TRUE;
}

void JpegCompression::flushRest(j_compress_ptr cinfo) {
    JpegCompression& self = of(cinfo);
    if (!self.append(ChunkSize - self.destination_.free_in_buffer))
        ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
}

bool JpegCompression::append(std::size_t size) noexcept {
    try {
        bytes_.append(reinterpret_cast<const char*>(chunk_), qsizetype(size));
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace

QByteArray jpegFileBytes(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray bytes;
    JpegCompression(bytes).run(rgb);
    return bytes;
}

} // namespace formats
