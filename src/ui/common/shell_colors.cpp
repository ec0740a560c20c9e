#include "ui/common/shell_colors.h"

#include "ui/common/selected_color_scheme.h"

namespace plexar {

ShellColors shellColors()
{
    const ColorScheme& scheme = selectedColorScheme();
    return shellColorsFor(scheme, appThemeForScheme(scheme.name));
}

}  // namespace plexar
