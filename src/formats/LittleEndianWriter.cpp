#include "formats/LittleEndianWriter.h"

#include <QtEndian>

#include <bit>

namespace formats {

void LittleEndianWriter::u16(std::uint16_t value) {
    char field[2];
    qToLittleEndian(value, field);
    data_.append(field, sizeof field);
}

void LittleEndianWriter::u32(std::uint32_t value) {
    char field[4];
    qToLittleEndian(value, field);
    data_.append(field, sizeof field);
}

void LittleEndianWriter::f32(float value) {
    u32(std::bit_cast<std::uint32_t>(value));
}

void LittleEndianWriter::padTo(int alignment) {
    while (data_.size() % alignment != 0)
        u8(0);
}

void LittleEndianWriter::setU16At(int offset, std::uint16_t value) {
    qToLittleEndian(value, data_.data() + offset);
}

void LittleEndianWriter::setU32At(int offset, std::uint32_t value) {
    qToLittleEndian(value, data_.data() + offset);
}

} // namespace formats
