#pragma once
// The look that field controls share: label colours, the required star and the text of
// a failed required check. The colours are those of the material palette.
#include <string>
#include <string_view>

#include "util/argb.h"

namespace plexar {

inline constexpr Argb kRequiredLabelColor = 0xFF2E7D32;  // green, shade 800
inline constexpr Argb kReadOnlyColor = 0xFF673AB7;       // deep purple
inline constexpr Argb kTextLabelColor = 0xFF607D8B;      // blue-grey
inline constexpr Argb kTextReadOnlyLabelColor = 0xFF795548;  // brown

// A device wider than this puts labels in a box beside the input.
inline constexpr double kWideLayoutWidth = 900;
inline constexpr double kLabelBoxWidth = 180;
// The height of a one-line input, in default font sizes.
inline constexpr double kInputFieldHeightFactor = 2.6;

// "* " before the label of a required field.
std::string starredLabel(std::string_view label);

// The error of a required field left empty: the label as shown, then " is required ".
std::string requiredError(std::string_view shownLabel);

}  // namespace plexar
