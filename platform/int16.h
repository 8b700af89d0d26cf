// int16.h: arithmetic on the game's 16-bit fields saturates at −32768..32767 instead of wrapping.
#pragma once

#include <cstdint>
#include <limits>

namespace gigwright {

constexpr std::int16_t saturate16(long long value) {
    if (value > std::numeric_limits<std::int16_t>::max()) {
        return std::numeric_limits<std::int16_t>::max();
    }
    if (value < std::numeric_limits<std::int16_t>::min()) {
        return std::numeric_limits<std::int16_t>::min();
    }
    return static_cast<std::int16_t>(value);
}

// field += delta, held inside the 16-bit range.
constexpr void add16(std::int16_t& field, long long delta) { field = saturate16(field + delta); }

// The same for the 32-bit fields (cash, sales).
constexpr std::int32_t saturate32(long long value) {
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}
constexpr void add32(std::int32_t& field, long long delta) { field = saturate32(field + delta); }

// Real to 16-bit Integer: nearest whole number, halves to the even neighbour, then saturated.
std::int16_t round_to_int16(double value);

}  // namespace gigwright
