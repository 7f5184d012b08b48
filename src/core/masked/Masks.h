#pragma once

#include <array>
#include <cstdint>

namespace core::masks {

// Scramble constants of the masked value types. Save files and table files store masked words, so
// these values are part of both file formats: never change them.
inline constexpr uint32_t kInt = 0x5A3C96E1u;
inline constexpr uint64_t kLong = 0x6B2F1D48C3A5E907ull;
inline constexpr uint32_t kFloat = 0x2D71B4C9u;
inline constexpr std::array<uint8_t, 4> kString = {0xA7, 0x3E, 0x91, 0x5C};
inline constexpr uint64_t kUInt128Low = 0x1F8E3C2A77D04B65ull;
inline constexpr uint64_t kUInt128High = 0x49C2E6B1058FA3D7ull;

}  // namespace core::masks
