#include "formats/LittleEndianWriter.h"

#include <algorithm>
#include <bit>

namespace formats {

void LittleEndianWriter::reserve(qsizetype size) {
    if (size > buffer_.size())
        grow(size);
}

void LittleEndianWriter::f32(float value) {
    u32(std::bit_cast<std::uint32_t>(value));
}

QByteArray LittleEndianWriter::take() {
    buffer_.truncate(size_);
    QByteArray bytes = std::move(buffer_);
    buffer_ = QByteArray();
    begin_ = nullptr;
    size_ = 0;
    return bytes;
}

// At least doubles, so that a file written field by field is copied a few times at most.
void LittleEndianWriter::grow(qsizetype needed) {
    buffer_.resize(std::max(needed, 2 * buffer_.size()));
    begin_ = buffer_.data();
}

} // namespace formats
