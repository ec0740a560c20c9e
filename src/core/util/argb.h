#pragma once
// Colours as 32-bit ARGB values: alpha in the top byte, then red, green and blue.
#include <cstdint>

namespace plexar {

using Argb = std::uint32_t;

inline constexpr Argb kWhite = 0xFFFFFFFF;
inline constexpr Argb kBlack = 0xFF000000;
inline constexpr Argb kBlack45 = 0x73000000;  // black at 45 % opacity

// The named colours that screens and colour schemes share.
inline constexpr Argb kGreen = 0xFF4CAF50;
inline constexpr Argb kLightGreen = 0xFF8BC34A;
inline constexpr Argb kGrey = 0xFF9E9E9E;
inline constexpr Argb kDeepOrange = 0xFFFF5722;
inline constexpr Argb kRedAccent = 0xFFFF5252;

// The colours of what a form tells: a success, a failure, a success with a caveat, a
// cancelled action and an action under way.
inline constexpr Argb kSuccessGreen = kGreen;
inline constexpr Argb kFailureDeepOrange = 0xFFFF6E40;  // deep orange accent
inline constexpr Argb kWarningAmber = 0xFFFFA000;       // amber: done, with a caveat
inline constexpr Argb kCancelledBlueGrey = 0xFF607D8B;
inline constexpr Argb kProgressDeepPurple = 0xFF7C4DFF;  // deep purple accent

}  // namespace plexar
