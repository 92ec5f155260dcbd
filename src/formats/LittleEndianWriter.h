#pragma once

#include <QByteArray>

#include <cstdint>

namespace formats {

// Bytes of a binary file whose numbers are stored least significant byte first.
class LittleEndianWriter {
public:
    void u8(std::uint8_t value) { data_.append(char(value)); }
    void u16(std::uint16_t value);
    void i16(std::int16_t value) { u16(std::uint16_t(value)); }
    void u32(std::uint32_t value);
    void i32(std::int32_t value) { u32(std::uint32_t(value)); }
    void f32(float value);
    void bytes(const QByteArray& bytes) { data_.append(bytes); }
    // Zero bytes up to the next multiple of the alignment.
    void padTo(int alignment);

    const QByteArray& data() const { return data_; }
    int size() const { return int(data_.size()); }

private:
    QByteArray data_;
};

} // namespace formats
