#pragma once
// The colour scheme the screens draw with: the one the screens' copy of the settings
// names (ScreenSettings), whose theme that copy also applies to the application.
#include "core/session/color_schemes.h"

namespace plexar {

// "DarkBlue" until a copy of the settings names another of the schemes.
const ColorScheme& selectedColorScheme();

}  // namespace plexar
