#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace formats {

// Bytes of a binary file whose numbers are stored least significant byte first. A field
// whose value is known only later, such as a size or a count, is written as a placeholder
// and set in place once known.
class LittleEndianWriter {
public:
    void reserve(qsizetype size) { data_.reserve(size); }

    void u8(std::uint8_t value) { data_.append(char(value)); }
    void u16(std::uint16_t value);
    void i16(std::int16_t value) { u16(std::uint16_t(value)); }
    void u32(std::uint32_t value);
    void i32(std::int32_t value) { u32(std::uint32_t(value)); }
    void f32(float value);
    void bytes(QByteArrayView bytes) { data_.append(bytes); }
    // Zero bytes up to the next multiple of the alignment, counted from the first byte.
    void padTo(int alignment);

    // Overwrite a field written before, at its offset from the first byte.
    void setU16At(int offset, std::uint16_t value);
    void setU32At(int offset, std::uint32_t value);

    const QByteArray& data() const { return data_; }
    int size() const { return int(data_.size()); }

private:
    QByteArray data_;
};

} // namespace formats
