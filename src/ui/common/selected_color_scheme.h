#pragma once
// The colour scheme the screens draw with: the user interface's copy of the selected
// scheme setting, and its theme applied to the whole application.
#include <string_view>

#include "core/state/color_schemes.h"

namespace plexar {

// "DarkBlue" until applyColorScheme chooses another.
const ColorScheme& selectedColorScheme();

// Selects the scheme of that exact name ("DarkBlue" for any other name) and applies its
// theme's style, palette, font and style sheet to the running application.
void applyColorScheme(std::string_view schemeName);

}  // namespace plexar
