/*
 * Looks the scheme up by name at each call, so a ScreenApplication must be running.
 */
#include "ui/common/selected_color_scheme.h"

#include "ui/common/screen_application.h"
#include "ui/common/screen_settings.h"

namespace plexar {

const ColorScheme& selectedColorScheme()
{
    return colorSchemeNamed(ScreenApplication::instance().screenSettings().settings().selectedColorSchemeName);
}

}  // namespace plexar
