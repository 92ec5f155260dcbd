#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// Reads little-endian integers from the front of a fuzzer's input; nothing once it runs out.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), left_(size) {}

    template <typename Integer> std::optional<Integer> next() {
        if (left_ < sizeof(Integer))
            return std::nullopt;
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < sizeof(Integer); ++i)
            bits |= std::uint64_t(data_[i]) << (8 * i);
        data_ += sizeof(Integer);
        left_ -= sizeof(Integer);
        return Integer(bits);
    }

private:
    const std::uint8_t* data_;
    std::size_t left_;
};
