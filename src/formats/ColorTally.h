#pragma once

#include <QRgb>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace formats {

// Counts of up to Capacity colours, each with room for the palette entry it comes to, in
// a fixed open-addressed table: counting and matching the pixels of a large picture takes
// no allocation per pixel or colour.
class ColorTally {
public:
    static constexpr std::size_t Capacity = 4096;

    struct Entry {
        // A colour as 0x00RRGGBB.
        QRgb color = 0;
        std::uint32_t count = 0;
        std::uint8_t index = 0;
    };

    ColorTally() : slots_(SlotCount, Entry{Unused}) {}

    // The colour's entry, added when new; null when that would be one colour too many.
    Entry* find(QRgb color) {
        std::size_t slot = (color * 0x9E3779B1u) >> (32 - SlotBits);
        while (slots_[slot].color != color) {
            if (slots_[slot].color == Unused)
                return claim(slots_[slot], color);
            slot = (slot + 1) & (SlotCount - 1);
        }
        return &slots_[slot];
    }

    template <typename Visit> void forEach(Visit visit) {
        for (Entry& entry : slots_) {
            if (entry.color != Unused)
                visit(entry);
        }
    }

private:
    // No 0x00RRGGBB colour has the top byte set.
    static constexpr QRgb Unused = 0xFFFFFFFFu;
    // Twice the colours it holds keeps the probe chains short.
    static constexpr int SlotBits = 13;
    static constexpr std::size_t SlotCount = std::size_t(1) << SlotBits;
    static_assert(SlotCount >= 2 * Capacity);

    Entry* claim(Entry& entry, QRgb color) {
        if (used_ == Capacity)
            return nullptr;
        ++used_;
        entry.color = color;
        return &entry;
    }

    std::vector<Entry> slots_;
    std::size_t used_ = 0;
};

} // namespace formats
