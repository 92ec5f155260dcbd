#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>

#include <cstdint>
#include <cstring>

namespace formats {

// Bytes of a binary file whose numbers are stored least significant byte first. A field
// whose value is known only later, such as a size or a count, is written as a placeholder
// and set in place once known.
//
// A metafile is tens of thousands of small fields, so each one is copied straight into a
// buffer that grows only when full; the bytes become the file's QByteArray once, at take().
class LittleEndianWriter {
public:
    // Room for at least this many bytes in all before the buffer has to grow.
    void reserve(qsizetype size);

    void u8(std::uint8_t value) { put(&value, 1); }
    void u16(std::uint16_t value) {
        const char field[2] = {char(value), char(value >> 8)};
        put(field, sizeof field);
    }
    void i16(std::int16_t value) { u16(std::uint16_t(value)); }
    void u32(std::uint32_t value) {
        const char field[4] = {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
        put(field, sizeof field);
    }
    void i32(std::int32_t value) { u32(std::uint32_t(value)); }
    void f32(float value);
    void bytes(QByteArrayView bytes) { put(bytes.data(), bytes.size()); }
    // Zero bytes up to the next multiple of the alignment (2, 4 or 8), counted from the
    // first byte.
    void padTo(int alignment) {
        static constexpr char zeros[8] = {};
        put(zeros, (alignment - size_ % alignment) % alignment);
    }

    // Overwrite a field written before, at its offset from the first byte.
    void setU16At(int offset, std::uint16_t value) { qToLittleEndian(value, begin_ + offset); }
    void setU32At(int offset, std::uint32_t value) { qToLittleEndian(value, begin_ + offset); }
    // A field written before, at its offset from the first byte.
    std::uint16_t u16At(int offset) const {
        return qFromLittleEndian<std::uint16_t>(begin_ + offset);
    }

    int size() const { return int(size_); }
    // The bytes written; the writer is empty afterwards.
    QByteArray take();

private:
    void put(const void* field, qsizetype count) {
        if (count == 0)
            return;
        if (size_ + count > buffer_.size())
            grow(size_ + count);
        std::memcpy(begin_ + size_, field, std::size_t(count));
        size_ += count;
    }
    void grow(qsizetype needed);

    // Allocated in full; only the first size_ bytes are written.
    QByteArray buffer_;
    char* begin_ = nullptr;
    qsizetype size_ = 0;
};

} // namespace formats
