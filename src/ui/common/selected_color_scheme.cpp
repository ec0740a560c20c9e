#include "ui/common/selected_color_scheme.h"

#include "ui/common/screen_settings.h"

namespace plexar {

const ColorScheme& selectedColorScheme()
{
    return colorSchemeNamed(ScreenSettings::shared().settings().selectedColorSchemeName);
}

}  // namespace plexar
