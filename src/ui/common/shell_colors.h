#pragma once
// The colours the shell's screens draw with under a scheme: the scheme's roles made
// readable against what they are drawn on (see core/session/readable_colors.h).
#include "core/session/readable_colors.h"

namespace plexar {

ShellColors shellColors(const ColorScheme& scheme);

}  // namespace plexar
