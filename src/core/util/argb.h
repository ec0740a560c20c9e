#pragma once
// Colours as 32-bit ARGB values: alpha in the top byte, then red, green and blue.
#include <cstdint>

namespace plexar {

using Argb = std::uint32_t;

inline constexpr Argb kWhite = 0xFFFFFFFF;
inline constexpr Argb kBlack = 0xFF000000;
inline constexpr Argb kBlack45 = 0x73000000;  // black at 45 % opacity

}  // namespace plexar
