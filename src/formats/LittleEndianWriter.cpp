#include "formats/LittleEndianWriter.h"

#include <bit>

namespace formats {

void LittleEndianWriter::u16(std::uint16_t value) {
    u8(std::uint8_t(value));
    u8(std::uint8_t(value >> 8));
}

void LittleEndianWriter::u32(std::uint32_t value) {
    u16(std::uint16_t(value));
    u16(std::uint16_t(value >> 16));
}

void LittleEndianWriter::f32(float value) {
    u32(std::bit_cast<std::uint32_t>(value));
}

void LittleEndianWriter::padTo(int alignment) {
    while (data_.size() % alignment != 0)
        u8(0);
}

} // namespace formats
