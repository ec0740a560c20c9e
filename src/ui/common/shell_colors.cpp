/*
 * Derives the shell's colours from a scheme and the theme found by its name.
 */
#include "ui/common/shell_colors.h"

#include "core/session/app_themes.h"

namespace plexar {

ShellColors shellColors(const ColorScheme& scheme)
{
    return shellColorsFor(scheme, appThemeForScheme(scheme.name));
}

}  // namespace plexar
